#include "extensiones/CargadorExtensiones.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <exception>

#include "extensiones/IFabricaModulos.h"
#include "extensiones/IModuloExtension.h"

namespace {
constexpr int kLargoMaximoNombre = 64;

bool letraAscii(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
}  // namespace

CargadorExtensiones::CargadorExtensiones(QString carpeta) : carpeta_(QDir::cleanPath(carpeta)) {}

bool CargadorExtensiones::NombreValido(const QString& nombre) {
  if (nombre.isEmpty() || nombre.size() > kLargoMaximoNombre) return false;
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    const QChar c = nombre.at(i);
    const bool digito = c >= u'0' && c <= u'9';
    if (letraAscii(c) || c == u'_' || (digito && i > 0)) continue;
    return false;
  }
  return true;
}

QString CargadorExtensiones::RutaArchivo(const QString& nombre) const {
  if (!NombreValido(nombre) || carpeta_.isEmpty()) return {};
  const QDir dir(carpeta_);
  for (const QString& archivo : {QStringLiteral("lib") + nombre + QStringLiteral(".so"), nombre + QStringLiteral(".so")}) {
    const QFileInfo fi(dir.filePath(archivo));
    if (fi.isFile()) return fi.absoluteFilePath();
  }
  return {};
}

std::unique_ptr<IModuloExtension> CargadorExtensiones::Crear(const QString& nombre, QString& motivo) const {
  motivo.clear();
  if (!NombreValido(nombre)) {
    motivo = QStringLiteral("el nombre \"%1\" no es válido (sólo letras, dígitos y \"_\")").arg(nombre);
    return nullptr;
  }
  const QString ruta = RutaArchivo(nombre);
  if (ruta.isEmpty()) {
    motivo = QStringLiteral("no se encuentra lib%1.so en %2").arg(nombre, carpeta_);
    return nullptr;
  }
  QPluginLoader cargador(ruta);
  QObject* raiz = cargador.instance();
  if (!raiz) {
    motivo = QStringLiteral("%1 no es una extensión válida: %2").arg(ruta, cargador.errorString());
    return nullptr;
  }
  auto* fabrica = qobject_cast<IFabricaModulos*>(raiz);
  if (!fabrica) {
    motivo = QStringLiteral("%1 no ofrece la interfaz de módulos (%2)").arg(ruta, QStringLiteral(IFabricaModulos_iid));
    return nullptr;
  }
  const QString clase = NombreClase(nombre);
  try {
    std::unique_ptr<IModuloExtension> modulo(fabrica->CrearObjeto(clase));
    if (!modulo) motivo = QStringLiteral("%1 no tiene la clase %2").arg(ruta, clase);
    return modulo;
  } catch (const std::exception& e) {
    motivo = QStringLiteral("no se pudo crear %1: %2").arg(clase, QString::fromUtf8(e.what()));
  } catch (...) {
    motivo = QStringLiteral("no se pudo crear %1").arg(clase);
  }
  return nullptr;
}
