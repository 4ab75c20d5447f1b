/*
 * Joins two text fields of the current row into one trimmed text, reading Null as empty.
 */
#include "CamposRs.h"

#include "clsRecordset.h"

QString CamposRs::Unir(const clsRecordset& rs, const QString& campo1, const QString& campo2) {
  const QString a = rs.EsNulo(campo1) ? QString() : rs.Texto(campo1);
  const QString b = rs.EsNulo(campo2) ? QString() : rs.Texto(campo2);
  return (a + QLatin1Char(' ') + b).trimmed();
}
