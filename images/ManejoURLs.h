#pragma once
#include <QString>

// The split of a web address into its server and its path, as the old
// download calls took them. It only cuts the text at its slashes: a port
// stays with the server, a query with the path, and an address without a
// scheme loses its first segment. Downloads parse their address with QUrl
// instead (clsZelImagenes::DireccionDescarga).
namespace ManejoURLs {
// The server part (with its port when the address names one).
QString URL_ObtenerServidor(const QString& URL);
// The path after the server (no leading slash, no trailing ones), or only
// its last segment with SoloNombre; every "%20" becomes a blank. An address
// with nothing after its server gives the server text itself.
QString URL_ObtenerArchivo(const QString& URL, bool SoloNombre);
}  // namespace ManejoURLs
