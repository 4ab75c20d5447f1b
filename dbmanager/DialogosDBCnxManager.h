#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

// The drivers of the credential and database-name dialogs and of the
// diagnostics window, as the wizard, the database creation and the zip
// window call them.
class ZEL_DBCNXMANAGER_EXPORT DialogosDBCnxManager {
 public:
  // Both outputs lower-cased (archive passwords are used in lower case);
  // both empty and false when cancelled.
  static bool PedirCredencialesRespaldo(QString& usuario, QString& clave);

  // An empty nombre becomes predeterminado first (written back even when
  // the dialog is then cancelled). The result is the chosen name, trimmed;
  // empty when cancelled.
  static QString PedirNombreBaseDeDatos(QString& nombre, const QStringList& basesDelServidor,
                                        const QString& predeterminado);

  // True when the database answered at the end.
  static bool VentanaDiagnosticoConexion(const QString& cadenaConexion);
};
