/*
 * Counts the records of each group in one pass over rows read ahead, under a key that Clave joins
 * from the group's values. A header must build its key with Clave too, from the values in the same
 * column order, to find its count.
 */
#include "CuentaAdelantadaGrupos.h"

#include "clsRecordset.h"

QString CuentaAdelantadaGrupos::Clave(const QVariantList& valores) {
  QStringList partes;
  partes.reserve(valores.size());
  // NULL is a group of its own, apart from an empty text, as the
  // component starts groups.
  for (const QVariant& v : valores)
    partes << (v.isNull() || !v.isValid() ? QStringLiteral("\x01") : clsRecordset::TextoDe(v));
  // The separator keeps "ab", "c" apart from "a", "bc".
  return partes.join(QChar(0x1f));
}

QHash<QString, qint64> CuentaAdelantadaGrupos::Contar(const clsRecordset& rs, const QStringList& columnasGrupo,
                                                      const QString& contada) {
  QHash<QString, qint64> cuentas;
  QStringList columnas = columnasGrupo;
  // Goes last, so its values are at index g below.
  if (!contada.isEmpty()) columnas << contada;
  for (const QString& c : columnas)
    if (!rs.ExisteCampo(c)) return cuentas;
  const auto filas = rs.GetRows(columnas);  // by column, then record
  if (filas.isEmpty()) return cuentas;
  const int n = filas.first().size();
  const int g = columnasGrupo.size();
  QVariantList valores;
  for (int f = 0; f < n; ++f) {
    valores.clear();
    for (int c = 0; c < g; ++c) valores << filas[c][f];
    // Creates the entry at 0, so a group with only NULLs in the counted column is still present.
    qint64& cuenta = cuentas[Clave(valores)];
    if (contada.isEmpty()) {
      ++cuenta;
    } else {
      const QVariant& v = filas[g][f];
      if (v.isValid() && !v.isNull()) ++cuenta;
    }
  }
  return cuentas;
}
