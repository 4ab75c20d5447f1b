#pragma once
#include <QString>

#include "actualizacion/VersionPrograma.h"

class clsZelVuzazir;
class IActualizadorBaseDeDatos;

// The start-up check for a database update script that is still pending:
// an installation step leaves its path in registry value
// "ActualizadorSQLPendiente" and the connection manager empties it once the
// script reached every database. It runs before the command line is read.
class ChequearActualizacionSQLPendiente {
 public:
  static const QString kValorRegistro;  // "ActualizadorSQLPendiente"
  // The last update block of the installed scripts that reached every
  // database of this installation.
  static const QString kValorVersionScripts;  // "VersionScriptsDB"

  // The last update block the scripts in `carpeta` bring (their last
  // "/*_____NNN*/" mark in "updates.cm"); 0 when it cannot be read.
  static int VersionScripts(const QString& carpeta);

  // ArchivoActualizacionDB: the process-wide update script path of this run,
  // set here when the pending file exists.
  ChequearActualizacionSQLPendiente(const clsZelVuzazir& zel, IActualizadorBaseDeDatos& actualizador,
                                    const VersionPrograma& versionPrograma, QString& ArchivoActualizacionDB);

  // The trimmed pending path; false when none is pending. A value that
  // cannot be read is no pending update.
  bool LeerActualizacionSQLPendiente(QString& ruta) const;

  // True when start-up may go on: nothing is pending, or the update ran,
  // emptied the pending value and the program was started without a
  // command line. A pending update whose run did not reach every database
  // stops start-up, and so does a start with a command line.
  bool AplicarActualizacionSQLPendiente(const QString& lineaComandos);

  // A program installed over an older one brings update blocks its
  // databases have not run: when the scripts in `carpeta` end past the
  // block this installation last brought everywhere, their "updates.cm" is
  // left pending, so the next AplicarActualizacionSQLPendiente brings every
  // database up to date before anything else is read. Nothing is marked
  // while another update is pending. True when it marked one.
  bool MarcarScriptsNuevos(const QString& carpeta);

 private:
  const clsZelVuzazir& zel_;
  IActualizadorBaseDeDatos& actualizador_;
  VersionPrograma version_;
  QString& archivo_;
  // The block MarcarScriptsNuevos found, recorded once its run cleared.
  int versionMarcada_ = 0;
};
