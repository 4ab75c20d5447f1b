#include "CadenasImpTexto.h"

#include "texto/TablaCadenas.h"

namespace {
const TablaCadenas& tabla() {
  static const TablaCadenas t(QStringLiteral(":/zel_imptexto/cadenas.tsv"));
  return t;
}
}  // namespace

QString CadenasImpTexto::texto(int id) { return tabla().texto(id); }
