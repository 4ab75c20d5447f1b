#pragma once
#include <QString>
#include <QUrl>

// Where the point posts its requests: the exchange server's address with
// its scheme, its port when it is not the usual one, and the service's page.
// A server typed without a scheme is reached over https (its certificate
// verified by whoever posts); http only when the address says so.
class DireccionIntercambio {
 public:
  // The service's page below the server.
  static QString Pagina() { return QStringLiteral("reportar/velmora.aspx"); }
  // The content type of every request.
  static QString TipoContenido() { return QStringLiteral("text/xml"); }

  // The address of the post; an invalid one when the server names no host
  // (empty, blanks, a path or a query of its own, another scheme).
  static QUrl Publicacion(const QString& servidor, int puerto);
  // The address goes in clear (http).
  static bool EsInsegura(const QUrl& direccion) { return direccion.scheme() == QLatin1String("http"); }
};
