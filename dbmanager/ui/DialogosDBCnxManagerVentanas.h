#pragma once
#include "ZelDBCnxManagerExport.h"

#include "IDialogosDBCnxManager.h"

// The connection manager's dialogs as windows; installed when the windows'
// library is loaded. Without a widget application nobody is asked.
class ZEL_DBCNXMANAGER_EXPORT DialogosDBCnxManagerVentanas : public IDialogosDBCnxManager {
 public:
  bool PedirCredenciales(QString& usuario, QString& clave) override;
  QString PedirNombreBaseDeDatos(const QStringList& basesDelServidor, const QString& propuesto) override;
  bool MostrarDiagnostico(const QString& cadenaConexion) override;
};
