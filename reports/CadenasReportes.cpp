/*
 * Serves numbered texts from one resource table, which the first call loads.
 */
#include "CadenasReportes.h"

#include "texto/TablaCadenas.h"

const TablaCadenas& CadenasReportes::tabla() {
  static const TablaCadenas t(QStringLiteral(":/zel_reportes/cadenas.tsv"));
  return t;
}

QString CadenasReportes::texto(int id) { return tabla().texto(id); }
