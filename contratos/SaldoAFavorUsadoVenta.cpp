/*
 * Builds the query for the settled amounts of a cash sale's valid, not annulled receivable
 * movements and adds up its rows; the column selected in Sentencia must keep the name Sumar reads.
 */
#include "SaldoAFavorUsadoVenta.h"

#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "numeros/Monto.h"

QString SaldoAFavorUsadoVenta::Sentencia(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("SELECT M.Cancelado FROM MovimientoCuenta M INNER JOIN Ventas V ON V.idVenta = "
                        "M.CodigoOrigen WHERE M.idCuenta = 'CXCOBRAR' AND M.idOrigenMovimientoCuenta = 'VENTA' "
                        "AND M.CodigoOrigen = ? AND M.Valido = ") +
         s.sTrue() + QStringLiteral(" AND M.Anulado = ") + s.sFalse() + QStringLiteral(" AND V.VentaACredito = ") +
         s.sFalse() + QStringLiteral(" ORDER BY M.idMovimientoCuenta");
}

// Starts at the current row and leaves the recordset at its end; no rows give zero.
Monto SaldoAFavorUsadoVenta::Sumar(clsRecordset& rs) {
  Monto usado;
  for (; !rs.Eof(); rs.MoveNext()) usado += rs.MontoCampo(QStringLiteral("Cancelado"));
  return usado;
}
