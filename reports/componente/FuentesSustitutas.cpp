/*
 * Looks a font family up in a short fixed table, trimmed and without regard to case, and gives the
 * family to draw with, or the name as it came.
 */
#include "FuentesSustitutas.h"

namespace {
struct Sustitucion {
  const char* diseno;
  const char* dibujo;
};
constexpr Sustitucion kSustituciones[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Calibri", "Carlito"},
    {"Times New Roman", "Liberation Serif"},
};
}  // namespace

QString FuentesSustitutas::Familia(const QString& familiaDiseno) {
  const QString f = familiaDiseno.trimmed();
  for (const Sustitucion& s : kSustituciones)
    if (f.compare(QLatin1String(s.diseno), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.dibujo);
  return familiaDiseno;
}
