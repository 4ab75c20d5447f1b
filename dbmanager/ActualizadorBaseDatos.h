#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <functional>

class IPresentacionAcciones;

// Brings one database of the connection list up to the version of the
// program's script files.
//
// On SQLite the whole upgrade is one transaction: a failure anywhere leaves
// the database exactly as it was. A MariaDB server commits every DDL
// statement at once, so there a safety copy is taken first (nothing is
// changed when it cannot be taken), each version is recorded as soon as its
// statements ran, and a failure puts the copy back. Two stations never
// upgrade one server database at once: the second waits for the first
// (a named lock on the server, held until the copy is back when it has to
// be) and then finds the database current.
class ZEL_DBCNXMANAGER_EXPORT ActualizadorBaseDatos {
 public:
  enum class Resultado {
    AlDia,        // nothing to run
    Actualizada,
    SinRespaldo,  // no safety copy could be taken: nothing was changed
    Fallida,      // the upgrade failed and the database is back where it was
    Danada,       // the upgrade failed and the copy could not be put back
    SinConexion,
    Ocupada,      // another station is upgrading it: nothing was done here
    SinPermiso,   // a server database this station's login may not change
                  // and no login here that may: nothing was done
  };

  // The connection that changes a server database's schema when the
  // connection's own login may not (the daily login reads and writes rows
  // only): given the daily connection string and the database, the string
  // of a login that may, or empty. By default, on the server computer, the
  // account the set-up made for the operating-system user (through the
  // server's socket, no password); elsewhere none. The same run gives the
  // daily login its rights on the tables the upgrade added.
  using FuenteAdministracion = std::function<QString(const QString& cadenaDiaria, const QString& base)>;
  static void EstablecerFuenteAdministracion(FuenteAdministracion fuente);
  static QString CadenaAdministracionLocal(const QString& cadenaDiaria, const QString& base);

  // How long a station waits for another one's upgrade of the same server
  // database to end.
  int EsperaBloqueoSegundos = 120;
  // The server-wide name of that lock for a database.
  static QString NombreBloqueo(const QString& baseDeDatos);

  ActualizadorBaseDatos(QString cadena, QString catalogo, QString carpetaScripts);

  // Where the run shows its steps (the safety copy, each version reached,
  // the daily login's rights); none by default. Not owned.
  void EstablecerPresentacion(IPresentacionAcciones* p) { presentacion_ = p; }

  Resultado Actualizar();
  // The versions before and after the last run (-1 before a run).
  int VersionAnterior() const { return versionAnterior_; }
  int VersionNueva() const { return versionNueva_; }
  // What the last run did, for the person: the versions, the safety copy
  // and the rights given; empty unless the database was brought up to
  // date. `nombre` is the connection's name.
  QString Resumen(const QString& nombre) const;
  // What went wrong, for the user and the log (secrets left out).
  const QString& Error() const { return error_; }
  // The safety copy of the last server upgrade; kept after a success too.
  const QString& ArchivoRespaldo() const { return respaldo_; }
  const QString& Log() const { return log_; }

  static bool Exito(Resultado r) { return r == Resultado::AlDia || r == Resultado::Actualizada; }

 private:
  QString cadena_;
  QString catalogo_;
  QString carpeta_;
  QString error_;
  QString respaldo_;
  QString log_;
  IPresentacionAcciones* presentacion_ = nullptr;
  int versionAnterior_ = -1;
  int versionNueva_ = -1;
  QString loginConPermisos_;
  bool actualizada_ = false;
};
