/*
 * Sorts a picture address into a verdict, testing emptiness, form, scheme and host in that order,
 * and checks sizes against a cap.
 */
#include "items/ImagenProductoURL.h"

#include <QUrl>

ImagenProductoURL::Veredicto ImagenProductoURL::Revisar(const QString& url) {
  const QString texto = url.trimmed();
  if (texto.isEmpty()) return Veredicto::Vacia;
  // Strict mode rejects a malformed address instead of repairing it; a relative one such as
  // "img/a.png" is also Invalida.
  const QUrl u(texto, QUrl::StrictMode);
  if (!u.isValid() || u.isRelative()) return Veredicto::Invalida;
  const QString esquema = u.scheme().toLower();
  if (esquema != QLatin1String("http") && esquema != QLatin1String("https")) return Veredicto::EsquemaNoPermitido;
  if (u.host().isEmpty()) return Veredicto::SinServidor;
  return Veredicto::Admitida;
}

bool ImagenProductoURL::TamanoAdmitido(qint64 bytes, qint64 maximo) { return bytes < 0 || bytes <= maximo; }
