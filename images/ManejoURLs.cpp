#include "ManejoURLs.h"

namespace ManejoURLs {
QString URL_ObtenerServidor(const QString& URL) { return {}; }
QString URL_ObtenerArchivo(const QString& URL, bool SoloNombre) { return {}; }
}  // namespace ManejoURLs
