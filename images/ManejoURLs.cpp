#include "ManejoURLs.h"

namespace ManejoURLs {
namespace {
// The address with its scheme and the slashes before the server taken off:
// back-slashes count as slashes; everything up to the first slash goes (the
// scheme, or a first segment without one), then the slashes that follow.
QString sinEsquema(const QString& URL) {
  QString t = URL;
  t.replace(u'\\', u'/');
  const qsizetype barra = t.indexOf(u'/');
  if (barra >= 0) t.remove(0, barra + 1);
  if (t.contains(u'/')) {
    qsizetype n = 0;
    while (n < t.size() && t.at(n) == u'/') ++n;
    t.remove(0, n);
  }
  return t;
}
}  // namespace

QString URL_ObtenerServidor(const QString& URL) {
  const QString t = sinEsquema(URL);
  const qsizetype barra = t.indexOf(u'/');
  return barra >= 0 ? t.left(barra) : t;
}

QString URL_ObtenerArchivo(const QString& URL, bool SoloNombre) {
  QString t = sinEsquema(URL);
  if (t.contains(u'/')) {
    while (t.endsWith(u'/')) t.chop(1);
  }
  const qsizetype barra = t.indexOf(u'/');
  if (barra >= 0) t.remove(0, barra + 1);
  if (SoloNombre) t = t.mid(t.lastIndexOf(u'/') + 1);
  t.replace(QStringLiteral("%20"), QStringLiteral(" "));
  return t;
}
}  // namespace ManejoURLs
