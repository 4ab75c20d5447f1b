/*
 * Forwards each request to the registered IDialogosDBCnxManager and tidies what comes back. The
 * implementation must be registered before the first call, because the pointer is used directly.
 */
#include "DialogosDBCnxManager.h"

#include "IDialogosDBCnxManager.h"
#include "RegistroServicios.h"

bool DialogosDBCnxManager::PedirCredencialesRespaldo(QString& usuario, QString& clave) {
  // The dialog writes into local variables, so text typed before cancelling never reaches the
  // caller.
  QString u, c;
  if (!RegistroServicios::obtener<IDialogosDBCnxManager>()->PedirCredenciales(u, c)) {
    usuario.clear();
    clave.clear();
    return false;
  }
  usuario = u.toLower();
  clave = c.toLower();
  return true;
}

QString DialogosDBCnxManager::PedirNombreBaseDeDatos(QString& nombre, const QStringList& basesDelServidor,
                                                     const QString& predeterminado) {
  // A name the caller already holds is kept over predeterminado.
  if (nombre.isEmpty()) nombre = predeterminado;
  return RegistroServicios::obtener<IDialogosDBCnxManager>()->PedirNombreBaseDeDatos(basesDelServidor, nombre).trimmed();
}

bool DialogosDBCnxManager::VentanaDiagnosticoConexion(const QString& cadenaConexion) {
  return RegistroServicios::obtener<IDialogosDBCnxManager>()->MostrarDiagnostico(cadenaConexion);
}
