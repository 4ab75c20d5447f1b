#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "EstadoBaseDatos.h"
#include "VersionMinimaServidor.h"

// The last test of a connection before it is saved, and the database line
// of the diagnostics: it opens the connection and checks what this program
// needs of the server and of the database. Each check gives one line.
class ZEL_DBCNXMANAGER_EXPORT ValidacionConexion {
 public:
  enum class Nivel { Correcto, Aviso, Fallo };

  struct Comprobacion {
    // Short stable key ("conexion", "version_servidor", "lower_case_table_names",
    // "colacion", "esquema", "dbversion", "reloj", "administrador").
    QString clave;
    Nivel nivel = Nivel::Correcto;
    QString texto;
  };

  struct Resultado {
    // No check failed (warnings allowed).
    bool valida = false;
    QList<Comprobacion> comprobaciones;
    EstadoBaseDatos estado = EstadoBaseDatos::Error;
    QString versionServidor;
    int versionDB = -1;
    int versionScripts = -1;
    bool esAdministrador = false;
    // Server clock minus this computer's, in seconds.
    qint64 desfaseReloj = 0;
    // The driver's own words when the connection did not open: for the
    // system log, never for the screen.
    QString textoServidor;

    const Comprobacion* buscar(const QString& clave) const;
    // Every line, for a message box or the log (no secrets in it).
    QString texto() const;
  };

  // Oldest server this program runs on.
  static constexpr int kVersionMinimaMayor = VersionMinimaServidor::kMariaDBMayor;
  static constexpr int kVersionMinimaMenor = VersionMinimaServidor::kMariaDBMenor;
  // A clock further off than this is told: documents carry the server's
  // time and this computer's alike.
  static constexpr qint64 kDesfaseMaximoSegundos = 120;

  // Opens the connection string on a connection of its own, checks it and
  // closes it. carpetaScripts empty takes the program's scripts folder.
  static Resultado ValidarConexion(const QString& cadena, const QString& carpetaScripts = {});
  // The checks on an open connection.
  static Resultado Validar(QSqlDatabase db, const QString& carpetaScripts = {});
};
