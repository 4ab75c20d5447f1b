/*
 * Reads the download site from the registry and joins a site with a file's relative path into one
 * address. Url answers an empty QUrl for a setting it refuses, so callers test the result for
 * validity.
 */
#include "actualizacion/SitioDescargas.h"

#include <QVariant>

#include "clsZelVuzazir.h"

const QString SitioDescargas::kValorRegistro = QStringLiteral("SitioDescargas");

QString SitioDescargas::Leer(const clsZelVuzazir& zel) {
  QVariant valor;
  if (!zel.Registro_GetValor(QString(), kValorRegistro, valor, eCadena, QString())) return {};
  return valor.toString().trimmed();
}

QUrl SitioDescargas::Url(const QString& sitio, const QString& ruta) {
  QString base = sitio.trimmed();
  if (base.isEmpty()) return {};
  // Without a scheme QUrl would read a bare host name as a path, and the host check below would
  // refuse it.
  if (!base.contains(QStringLiteral("://"))) base = QStringLiteral("https://") + base;
  QUrl url(base, QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("https") && esquema != QLatin1String("http")))
    return {};
  // A password written into the setting would travel in clear and end up in
  // logs; the site is public.
  if (!url.userInfo().isEmpty()) return {};
  QString camino = url.path();
  // One slash is left at the joint: site path "/base/" and ruta "/a.bin" give "/base/a.bin".
  if (camino.endsWith(QLatin1Char('/'))) camino.chop(1);
  QString relativa = ruta;
  while (relativa.startsWith(QLatin1Char('/'))) relativa.remove(0, 1);
  url.setPath(camino + QLatin1Char('/') + relativa);
  url.setQuery(QString());
  url.setFragment(QString());
  return url;
}
