#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "EstadoBaseDatos.h"

class IPresentacionAcciones;

// Whether the database a connection reaches is one of this program's, and
// the making of one where there is none. Nothing is ever created without a
// question answered Yes: an empty server database becomes this program's
// only when the person says so, and a database holding anything else is
// never touched.
class ZEL_DBCNXMANAGER_EXPORT ReconocimientoBaseDatos {
 public:
  // Run once the person agreed to a creation and before its first table:
  // false stops it with nothing written, its reason in *error.
  using AntesDeCrear = std::function<bool(QString* error)>;

  // What baseDatos is on the connection's server (MariaDB), or what the
  // connection's own database is (SQLite, and MariaDB with an empty name:
  // its current database).
  static EstadoBaseDatos Reconocer(QSqlDatabase db, const QString& baseDatos = {}, QString* error = nullptr);

  // "DBVERSION" of the connection's current database; -1 when it has none.
  static int VersionDB(QSqlDatabase db);
  // The version this program's scripts bring a database to: the last
  // version marker of updates.cm (0 when it has none, -1 without the file).
  static int VersionScripts(const QString& carpetaScripts);

  // Makes baseDatos this program's when it is missing or empty, after the
  // person agrees (Yes/No, No preselected; unattended runs answer No). A
  // database that is already this program's keeps its data (true, *creada
  // false) and gets what the set-up adds to a new one
  // (IComplementoBaseCreada); an incomplete, foreign or unreadable one is
  // refused with the reason. The creation runs the scripts on the administrator's
  // connection; on success the connection works on baseDatos.
  static bool Preparar(QSqlDatabase admin, const QString& baseDatos, const QString& carpetaScripts,
                       bool* creada = nullptr, QString* error = nullptr,
                       IPresentacionAcciones* presentacion = nullptr, const AntesDeCrear& antesDeCrear = {});

  // What became of the database a connection string reaches.
  enum class Preparacion {
    SinCambios,  // not an empty server database its login may fill
    Creada,      // it was empty and is this program's now
    Rechazada,   // the person did not want it filled
    Fallida,     // the creation failed (undone); the reason in *error
  };
  // A workstation's or an expert's connection to an empty database on a
  // server, prepared by an administrator (the database and a login with
  // rights on it, nothing else): when the connection's own login may create
  // tables there, the person is asked (as in Preparar) and the scripts fill
  // the database on that login. A database already this program's gets,
  // when the login may change its schema, what the set-up adds to a new one
  // (IComplementoBaseCreada). Any other database is left to the checks.
  static Preparacion PrepararVaciaConSuLogin(const QString& cadena, const QString& carpetaScripts = {},
                                            QString* error = nullptr, IPresentacionAcciones* presentacion = nullptr,
                                            const AntesDeCrear& antesDeCrear = {});
  // The connection's login may create tables in its current database.
  static bool PuedeCrearTablas(QSqlDatabase db);

  // Before a restore onto baseDatos: true when it does not exist, or when
  // the person agrees to replace it (No preselected). False for an empty
  // or unsafe name.
  static bool ConfirmarReemplazoDB(QSqlDatabase admin, const QString& baseDatos);
};
