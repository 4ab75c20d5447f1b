/*
 * Packs one content file into a zip with a password, or extracts it from one, using a temporary
 * folder made by the constructor and removed by the destructor. To pack, the caller sets RutaZip,
 * saves the content at RutaTemporal and calls Empaquetar; to unpack, it calls Desempaquetar and
 * reads the file at RutaTemporal while the object lives. An empty carpeta_ marks a folder that
 * could not be made, and both operations then fail.
 */
#include "clsPaqueteTransporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "CadenasDBCnxManager.h"
#include "ArchivoZip.h"
#include "ClavesArchivo.h"
#include "EstadoDBCnxManager.h"
#include "ISeleccionArchivoTransporte.h"
#include "RegistroDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

clsPaqueteTransporte::clsPaqueteTransporte() {
  QByteArray plantilla = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmora-paquete-XXXXXX"));
  if (mkdtemp(plantilla.data())) carpeta_ = QFile::decodeName(plantilla) + u'/';
}

clsPaqueteTransporte::~clsPaqueteTransporte() {
  if (carpeta_.isEmpty()) return;
  // Removes only the file under the current nombreContenido_, so the name has to be set before
  // content is saved or extracted.
  QFile::remove(RutaTemporal());
  QDir().rmdir(carpeta_);
}

void clsPaqueteTransporte::NombreContenido(const QString& v) {
  if (!ArchivoZip::NombreSeguro(v) || v.contains(u'/')) return;
  nombreContenido_ = v;
}

QString clsPaqueteTransporte::RutaTemporal() const { return carpeta_.isEmpty() ? QString() : carpeta_ + nombreContenido_; }

bool clsPaqueteTransporte::Empaquetar(bool Avisar) {
  const QString producto = EstadoDBCnxManager::actual().NombreProducto;
  ArchivoZip zip;
  zip.Password(ClavesArchivo::ClavePaqueteTransporte());
  // Starts as a failure code, so a missing folder or archive path is reported below like a failed
  // compression.
  int codigo = ArchivoZip::kSinArchivos;
  if (!carpeta_.isEmpty() && !rutaZip_.isEmpty())
    codigo = zip.Comprimir(rutaZip_, {ArchivoZip::Entrada{nombreContenido_, RutaTemporal(), {}}});
  const bool ok = codigo == ArchivoZip::kExito;
  const QString error = ArchivoZip::Descripcion(codigo) + QStringLiteral("\r\n") + zip.DetalleError();
  if (ok) {
    if (Avisar) ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63950), vb::Information, producto);
    return true;
  }
  RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::texto(63951), error, false);
  ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63951), vb::Exclamation, producto);
  return false;
}

bool clsPaqueteTransporte::SeleccionarArchivo() {
  // A path already set is used without asking, and a chosen one is kept for later calls.
  if (!rutaZip_.isEmpty()) return true;
  const QString elegido = RegistroServicios::obtener<ISeleccionArchivoTransporte>()->Seleccionar();
  if (elegido.isEmpty()) return false;
  rutaZip_ = elegido;
  return true;
}

bool clsPaqueteTransporte::Desempaquetar() {
  // The folder is checked first, so the selection window does not open when nothing could be
  // extracted; cancelling it returns false without a message.
  if (carpeta_.isEmpty() || !SeleccionarArchivo()) return false;
  ArchivoZip zip;
  zip.Password(ClavesArchivo::ClavePaqueteTransporte());
  const int codigo = zip.Extraer(rutaZip_, nombreContenido_, RutaTemporal());
  if (codigo == ArchivoZip::kExito) return true;
  const QString error = ArchivoZip::Descripcion(codigo) + QStringLiteral("\r\n") + zip.DetalleError();
  RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::texto(63952), rutaZip_ + QStringLiteral("\r\n") + error,
                                       false);
  ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(63952), vb::Exclamation,
                           EstadoDBCnxManager::actual().NombreProducto);
  return false;
}
