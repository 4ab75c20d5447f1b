/*
 * Tells the payments a cash sale posted for itself from the rest. DeLaVenta selects the sale's
 * own, and OtrosPagos runs it first, then looks for a payment outside that set. An empty optional
 * means a query failed, so it must be tested before the list or the answer is read.
 */
#include "cuentas/PagosSaldoAFavorVenta.h"

#include <QString>
#include <QVariant>

#include <set>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The movements of a sale's own receivable.
const QString kDeLaVenta = QStringLiteral("M.idOrigenMovimientoCuenta = 'VENTA' AND M.CodigoOrigen = ?");

// Belongs at the very end of a statement, after ORDER BY. Engines other than MySQL get an empty
// string, so there the flag changes nothing.
QString bloqueo(const clsDB& db, bool bloquear) {
  return bloquear && db.Sintaxis().SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
}

}  // namespace

std::optional<std::vector<PagosSaldoAFavorVenta::Pago>> PagosSaldoAFavorVenta::DeLaVenta(qint32 idVenta,
                                                                                          bool bloquear) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Ends with its parenthesis open: EXISTS and NOT EXISTS each add their own condition and close
  // it.
  const QString detalle = QStringLiteral(
      " (SELECT D.idPagosCuenta_Detalle FROM PagosCuenta_Detalle D INNER JOIN MovimientoCuenta M ON "
      "D.idMovimientoCuenta = M.idMovimientoCuenta WHERE D.idPagoCuenta = P.idPagoCuenta AND ");
  clsRecordset rs;
  // A payment settling sales 10 and 11 passes EXISTS for 10 but is dropped by NOT EXISTS. COALESCE
  // makes a null origin code 0, since comparing null would not count as a different document. A
  // credit sale gives an empty list.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT P.idPagoCuenta, P.RWVS FROM PagosCuenta P WHERE P.RebajaCredito = ") + s.sFalse() +
              QStringLiteral(" AND P.Anulado = ") + s.sFalse() +
              QStringLiteral(" AND P.Monto = 0 AND P.RetencionMonto = 0 AND EXISTS (SELECT V.idVenta FROM Ventas V "
                             "WHERE V.idVenta = ? AND V.VentaACredito = ") +
              s.sFalse() + QStringLiteral(") AND EXISTS") + detalle + kDeLaVenta + QStringLiteral(") AND NOT EXISTS") +
              detalle +
              QStringLiteral("(M.idOrigenMovimientoCuenta <> 'VENTA' OR COALESCE(M.CodigoOrigen, 0) <> ?)) ORDER BY "
                             "P.idPagoCuenta") +
              bloqueo(db_, bloquear),
          {idVenta, idVenta, idVenta}, {.avisarError = false}))
    return std::nullopt;
  std::vector<Pago> pagos;
  for (; !rs.Eof(); rs.MoveNext()) pagos.push_back({rs.Valor(0).toInt(), rs.Valor(1).toInt()});
  return pagos;
}

std::optional<bool> PagosSaldoAFavorVenta::OtrosPagos(qint32 idVenta, bool bloquear) {
  const std::optional<std::vector<Pago>> propios = DeLaVenta(idVenta, bloquear);
  if (!propios) return std::nullopt;
  std::set<qint32> suyos;
  for (const Pago& p : *propios) suyos.insert(p.idPagoCuenta);
  clsRecordset rs;
  // Voided payments are not filtered out here, so they count. With 7 as the sale's own, rows 7, 7,
  // 9 give true at 9.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.idPagoCuenta FROM PagosCuenta_Detalle D INNER JOIN MovimientoCuenta M "
                                       "ON D.idMovimientoCuenta = M.idMovimientoCuenta WHERE ") +
                            kDeLaVenta + bloqueo(db_, bloquear),
                        {idVenta}, {.avisarError = false}))
    return std::nullopt;
  for (; !rs.Eof(); rs.MoveNext())
    if (!suyos.count(rs.Valor(0).toInt())) return true;
  return false;
}

QString PagosSaldoAFavorVenta::TextoConPagos() {
  return QStringLiteral("No se puede anular esta venta debido a que ya existen pagos realizados relacionados a la "
                        "misma en la ventana de Cuentas. Se sugiere realizar una devolución.");
}
