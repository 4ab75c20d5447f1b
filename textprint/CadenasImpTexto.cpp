/*
 * Looks up numbered texts in one shared table, built on first use.
 */
#include "CadenasImpTexto.h"

#include "texto/TablaCadenas.h"

const TablaCadenas& CadenasImpTexto::tabla() {
  static const TablaCadenas t(QStringLiteral(":/zel_imptexto/cadenas.tsv"));
  return t;
}

QString CadenasImpTexto::texto(int id) { return tabla().texto(id); }
