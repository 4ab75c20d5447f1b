#include "archivos/ErroresArchivo.h"

#include "errores/ErrorNumerado.h"

namespace errores_archivo {

QString descripcion(int numero) {
  switch (numero) {
    case kDesbordamiento: return QStringLiteral("Desbordamiento");
    case kNumeroArchivoIncorrecto: return QStringLiteral("Nombre o número de archivo incorrecto");
    case kArchivoNoEncontrado: return QStringLiteral("No se encontró el archivo");
    case kArchivoYaAbierto: return QStringLiteral("El archivo ya está abierto");
    case kErrorES: return QStringLiteral("Error de E/S en el dispositivo");
    case kDemasiadosArchivos: return QStringLiteral("Demasiados archivos");
    case kPermisoDenegado: return QStringLiteral("Permiso denegado");
    case kAccesoRuta: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case kRutaNoEncontrada: return QStringLiteral("No se encontró la ruta de acceso");
    default: return QStringLiteral("Error definido por la aplicación o el objeto");
  }
}

void lanzar(int numero, const QString& fuente) { throw ErrorNumerado(numero, fuente, descripcion(numero)); }

}  // namespace errores_archivo
