#pragma once
#include <QString>

// The split of a web address into its server and its path, as the old
// download calls took them.
namespace ManejoURLs {
// The server part (with its port when the address names one).
QString URL_ObtenerServidor(const QString& URL);
// The path after the server, or only its last segment with SoloNombre;
// every "%20" becomes a blank.
QString URL_ObtenerArchivo(const QString& URL, bool SoloNombre);
}  // namespace ManejoURLs
