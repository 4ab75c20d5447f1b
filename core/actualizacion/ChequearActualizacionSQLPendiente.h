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

 private:
  const clsZelVuzazir& zel_;
  IActualizadorBaseDeDatos& actualizador_;
  VersionPrograma version_;
  QString& archivo_;
};
