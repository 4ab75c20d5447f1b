#include "intercambio/DireccionIntercambio.h"

QUrl DireccionIntercambio::Publicacion(const QString& servidor, int puerto) {
  QString texto = servidor.trimmed();
  if (texto.isEmpty() || texto.contains(QLatin1Char(' '))) return {};
  if (!texto.contains(QStringLiteral("://"))) texto.prepend(QStringLiteral("https://"));
  // A trailing slash of the typed address is no path of its own.
  while (texto.endsWith(QLatin1Char('/'))) texto.chop(1);
  QUrl u(texto, QUrl::StrictMode);
  const QString esquema = u.scheme().toLower();
  if (!u.isValid() || (esquema != QLatin1String("https") && esquema != QLatin1String("http")) || u.host().isEmpty() ||
      !u.path().isEmpty() || u.hasQuery() || u.hasFragment() || !u.userInfo().isEmpty())
    return {};
  u.setScheme(esquema);
  // A port typed in the address wins; the settings' port only when it is
  // not the usual one (80, the old default of every installation, or 443).
  if (u.port() < 0 && puerto > 0 && puerto <= 65535 && puerto != 80 && !(esquema == QLatin1String("https") && puerto == 443))
    u.setPort(puerto);
  if (puerto > 65535) return {};
  u.setPath(QLatin1Char('/') + Pagina());
  return u;
}
