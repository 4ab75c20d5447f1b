#include "clsPaqueteTransporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <cstdlib>

#include "CadenasDBCnxManager.h"
#include "CompresorZip.h"
#include "EstadoDBCnxManager.h"
#include "ISeleccionArchivoTransporte.h"
#include "RegistroDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

const QString clsPaqueteTransporte::kValorClave = QStringLiteral("ClaveArchivosTransporte");

clsPaqueteTransporte::clsPaqueteTransporte() {
  QByteArray plantilla = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmora-paquete-XXXXXX"));
  if (mkdtemp(plantilla.data())) carpeta_ = QFile::decodeName(plantilla) + u'/';
}

clsPaqueteTransporte::~clsPaqueteTransporte() {
  if (carpeta_.isEmpty()) return;
  QFile::remove(RutaTemporal());
  QDir().rmdir(carpeta_);
}

void clsPaqueteTransporte::NombreContenido(const QString& v) {
  if (!CompresorZip::NombreSeguro(v) || v.contains(u'/')) return;
  nombreContenido_ = v;
}

QString clsPaqueteTransporte::RutaTemporal() const { return carpeta_.isEmpty() ? QString() : carpeta_ + nombreContenido_; }

QString clsPaqueteTransporte::ClavePaquete() {
  QVariant valor;
  EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(QString(), kValorClave, valor, eCadena,
                                                            QStringLiteral("Tesmik4863"));
  const QString clave = valor.toString();
  return (clave.isEmpty() ? QStringLiteral("Tesmik4863") : clave).toLower();
}

bool clsPaqueteTransporte::Empaquetar(bool Avisar) {
  const QString producto = EstadoDBCnxManager::actual().NombreProducto;
  QString error;
  const bool ok = !carpeta_.isEmpty() && !rutaZip_.isEmpty() &&
                  CompresorZip::Comprimir(RutaTemporal(), rutaZip_, ClavePaquete(), &error);
  if (ok) {
    if (Avisar) ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63950), vb::Information, producto);
    return true;
  }
  RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::texto(63951), error, false);
  ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63951), vb::Exclamation, producto);
  return false;
}

bool clsPaqueteTransporte::SeleccionarArchivo() {
  if (!rutaZip_.isEmpty()) return true;
  const QString elegido = RegistroServicios::obtener<ISeleccionArchivoTransporte>()->Seleccionar();
  if (elegido.isEmpty()) return false;
  rutaZip_ = elegido;
  return true;
}

bool clsPaqueteTransporte::Desempaquetar() {
  if (carpeta_.isEmpty() || !SeleccionarArchivo()) return false;
  QString error;
  if (CompresorZip::Extraer(rutaZip_, nombreContenido_, carpeta_, ClavePaquete(), &error)) return true;
  RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::texto(63952), rutaZip_ + QStringLiteral("\r\n") + error,
                                       false);
  ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63952), vb::Exclamation,
                           EstadoDBCnxManager::actual().NombreProducto);
  return false;
}
