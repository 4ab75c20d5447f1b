#include "CadenasImagenes.h"

#include "texto/TablaCadenas.h"

namespace {
const TablaCadenas& tabla() {
  static const TablaCadenas t(QStringLiteral(":/zel_imagenes/cadenas.tsv"));
  return t;
}
}  // namespace

QString CadenasImagenes::texto(int id) { return tabla().texto(id); }

const TablaCadenas& CadenasImagenes::Tabla() { return tabla(); }
