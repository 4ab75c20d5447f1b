/*
 * Supplies the column list and row filter for a query over tax rows aliased VI, and adds up the
 * rows such a query returns. Sumar reads the names Columnas lists, so a caller has to select them
 * all.
 */
#include "querybuilder/RedondeosImpresoraFiscal.h"

#include "CentimosMoneda.h"
#include "clsRecordset.h"

QString RedondeosImpresoraFiscal::Columnas() {
  return QStringLiteral("VI.Impuesto, VI.RedImpuesto, VI.RedBI, VI.RedExento");
}

QString RedondeosImpresoraFiscal::ConAlgunRedondeo() {
  return QStringLiteral("(VI.RedBI <> 0 OR VI.RedImpuesto <> 0 OR VI.RedExento <> 0)");
}

RedondeosImpresoraFiscal::Suma RedondeosImpresoraFiscal::Sumar(clsRecordset& rs, bool hastaElPrimero) {
  Suma s;
  const int decimales = CentimosMoneda::Decimales();
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto impuesto = CentimosMoneda::RedondeoImpresora(rs.MontoCampo(QStringLiteral("Impuesto")),
                                                             rs.MontoCampo(QStringLiteral("RedImpuesto")), decimales);
    const Monto base = rs.MontoCampo(QStringLiteral("RedBI"));
    const Monto exento = rs.MontoCampo(QStringLiteral("RedExento"));
    // A row whose tax rounding nets to zero neither sets alguno nor ends an early read.
    if (impuesto.esCero() && base.esCero() && exento.esCero()) continue;
    s.impuesto += impuesto;
    s.total += impuesto + base + exento;
    s.alguno = true;
    if (hastaElPrimero) break;
  }
  return s;
}
