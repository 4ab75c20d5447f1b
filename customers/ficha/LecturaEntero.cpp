/*
 * Checks a text's length and digits before converting it in 64 bits, then refuses values beyond
 * qint32.
 */
#include "ficha/LecturaEntero.h"

#include <limits>

std::optional<qint32> LecturaEntero::Leer(const QString& texto) {
  const QString t = texto.trimmed();
  // Ten digits are enough for 2147483647; 2147483648 also passes here and is refused below.
  if (t.isEmpty() || t.size() > 10) return std::nullopt;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  const qint64 v = t.toLongLong();
  if (v > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint32>(v);
}
