#include "ui/DialogosDBCnxManagerVentanas.h"

#include <QApplication>
#include <QLineEdit>

#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/frmBaseDeDatosSQL.h"
#include "ui/frmDLGLoginRespaldo.h"
#include "ui/frmDiagnosticoConexion.h"

namespace {

bool hayVentanas() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) && !ServicioMensajes::desatendido();
}

const bool registrado = [] {
  RegistroServicios::Instalar<IDialogosDBCnxManager>(std::make_shared<DialogosDBCnxManagerVentanas>());
  return true;
}();

}  // namespace

bool DialogosDBCnxManagerVentanas::PedirCredenciales(QString& usuario, QString& clave) {
  (void)registrado;
  if (!hayVentanas()) return IDialogosDBCnxManager::CrearRespaldo()->PedirCredenciales(usuario, clave);
  frmDLGLoginRespaldo f;
  f.exec();
  if (f.Cancelado()) return false;
  usuario = f.txtUserName()->text();
  clave = f.txtPassword()->text();
  return true;
}

QString DialogosDBCnxManagerVentanas::PedirNombreBaseDeDatos(const QStringList& basesDelServidor,
                                                           const QString& propuesto) {
  if (!hayVentanas()) return QString();
  frmBaseDeDatosSQL f;
  f.LlenarListaBasesDeDatos(basesDelServidor, propuesto);
  f.exec();
  return f.Aceptado() ? f.NombreBaseDeDatos() : QString();
}

bool DialogosDBCnxManagerVentanas::MostrarDiagnostico(const QString& cadenaConexion) {
  if (!hayVentanas()) return IDialogosDBCnxManager::CrearRespaldo()->MostrarDiagnostico(cadenaConexion);
  frmDiagnosticoConexion f;
  f.CadenaConexion = cadenaConexion;
  return f.exec() == QDialog::Accepted;
}
