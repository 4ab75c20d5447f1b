#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

#include <memory>

// The connection manager's small dialogs, asked for by code that knows no
// widgets. The windows' library installs the real ones when it is loaded;
// without them (a batch run) nobody is asked: the credentials are
// cancelled, no database name is chosen, and the diagnostics go to the log.
class ZEL_DBCNXMANAGER_EXPORT IDialogosDBCnxManager {
 public:
  virtual ~IDialogosDBCnxManager();
  // The user name and password a backup archive was protected with; false
  // when cancelled.
  virtual bool PedirCredenciales(QString& usuario, QString& clave) = 0;
  // A database name, typed or chosen among basesDelServidor; empty when
  // cancelled.
  virtual QString PedirNombreBaseDeDatos(const QStringList& basesDelServidor, const QString& propuesto) = 0;
  // The diagnostics of a connection; true when at the end the database
  // answered (the caller may go on).
  virtual bool MostrarDiagnostico(const QString& cadenaConexion) = 0;

  static std::shared_ptr<IDialogosDBCnxManager> CrearRespaldo();
};
