#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include "typeConexion.h"

// The scheduled maintenance over every database of the connection list
// ("/mantenimientodb" with the user at the screen, "/mantenimientodb2" from
// the systemd timer): one run per machine at a time, each database
// maintained only on the computer that holds it, and, when the settings
// ask for it and a full backup succeeded, the computer switched off at the
// end of the working day.
//
// An unattended run never shows anything: every failure goes to the system
// log and the run's result (the program's exit status).
class ZEL_DBCNXMANAGER_EXPORT MantenimientoBasesDatos {
 public:
  static const QString kBloqueo;  // "VelmoraMantenimientoDB"

  struct ResultadoPosicion {
    bool exito = false;
    bool cerradoSinIniciar = false;
    bool apagarEquipo = false;
  };

  explicit MantenimientoBasesDatos(bool interactivo) : interactivo_(interactivo) {}

  // The whole run; the result is the last database's.
  bool Ejecutar();
  ResultadoPosicion MantenerConexion(const typeConexion& c);

  // Takes the machine's maintenance lock for the rest of the process; false
  // when another process (or an earlier run of this one) holds it.
  static bool IniciarMantenimientoExclusivo();
  // Lets the lock go; only a test that plays several processes needs it.
  static void SoltarMantenimientoExclusivo();

  // The database runs on this computer: an embedded file always does; a
  // server does when it names itself as this machine or is reached
  // through its local socket or a loopback address. servidor gets the name
  // the server gave.
  static bool EsServidorDeBaseDeDatos(QSqlDatabase& db, QString& servidor);

 private:
  bool interactivo_;
};
