/*
 * Looks texts up by number in a single table, which is built from the embedded resource on first
 * use and then shared.
 */
#include "CadenasImpExp.h"

#include "texto/TablaCadenas.h"

namespace {
const TablaCadenas& tabla() {
  static const TablaCadenas t(QStringLiteral(":/zel_impexp/cadenas.tsv"));
  return t;
}
}  // namespace

QString CadenasImpExp::texto(int id) { return tabla().texto(id); }

QString CadenasImpExp::TextoRecurso(int id) {
  QString t = tabla().texto(id);
  return t.replace(QStringLiteral("%1"), QStringLiteral("Velmora"));
}

const TablaCadenas& CadenasImpExp::Tabla() { return tabla(); }
