/*
 * Applies the credit left by a web order's payments to the sale made from that order, and passes
 * order reading on to another store object when there is one. AplicarPagosPedido finds the sale's
 * receivable, lets PagoACuenta match it with the credit, and posts the result without a window.
 * Failures come back as a result with its reason.
 */
#include "cuentas/PagoPedidoWebCuenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "cuentas/PagoACuenta.h"
#include "encabezado/EncabezadoVenta.h"

PagoPedidoWebCuenta::PagoPedidoWebCuenta(std::shared_ptr<ITiendaWeb> anterior, std::optional<SesionCaja> sesion)
    : anterior_(std::move(anterior)), sesion_(std::move(sesion)) {}

ITiendaWeb::Lectura PagoPedidoWebCuenta::LeerPedido(clsDB& db, const QString& idPedido, PedidoTiendaWeb& pedido,
                                                     QString& motivo) {
  // A wrapped store, if present, answers for the order; otherwise the base class does.
  if (anterior_) return anterior_->LeerPedido(db, idPedido, pedido, motivo);
  return ITiendaWeb::LeerPedido(db, idPedido, pedido, motivo);
}

// Returns three kinds of answer: -1 when the query fails, 0 when the sale has no valid receivable
// in this company and branch, and otherwise the highest movement id. Callers must keep -1 apart
// from 0, because only the first is an error.
qint32 PagoPedidoWebCuenta::CuentaPorCobrarVenta(clsDB& db, const SesionCaja& sesion, qint32 idVenta) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE idCuenta = 'CXCOBRAR' AND "
                                      "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = ? AND Valido = ? AND "
                                      "idCompania = ? AND idSedeCompania = ? ORDER BY idMovimientoCuenta DESC"),
                       {idVenta, true, sesion.idCompania, sesion.idSedeCompania}, {.avisarError = false}))
    return -1;
  return rs.Eof() ? 0 : rs.Entero(QStringLiteral("idMovimientoCuenta"));
}

ResultadoPasoVenta PagoPedidoWebCuenta::AplicarPagosPedido(clsDB& db, const EncabezadoVenta& venta, qint32 idCredito,
                                                           const QString& cobrador) {
  // The session given to the constructor wins; without one, the application's current session is
  // taken at each call.
  const SesionCaja sesion = sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion();
  const qint32 receivable = CuentaPorCobrarVenta(db, sesion, venta.idVenta);
  if (receivable < 0) return {false, QStringLiteral("No se pudo leer la cuenta por cobrar de la venta.")};
  // A sale with nothing owed leaves the credit to the customer.
  if (receivable == 0) return {true, {}};
  PagoACuenta pago(db, sesion);
  // The party and account must be set before AbsorberTodoElCredito, which searches for movements
  // with them.
  pago.SetActor(QStringLiteral("idCliente"));
  pago.SetCuenta(QStringLiteral("CXCOBRAR"));
  pago.SetidActor(venta.idCliente);
  pago.Cobrador = cobrador;
  pago.CreditoDeLaVenta = true;
  if (!pago.AbsorberTodoElCredito(receivable, idCredito))
    return {false, QStringLiteral("No se pudo abonar a la venta el crédito de los pagos del pedido web.")};
  qint32 idPago = 0;
  QString motivo;
  // No payment forms are passed because the credit alone pays, never more than its open amount.
  // Anything but Posteado is returned as a failure with the posting's own reason.
  const auto r = pago.Grabar(nullptr, sesion.Ahora(), true, false, false, idPago, motivo);
  if (r != PosteoPagoCuenta::Resultado::Posteado) return {false, motivo};
  return {true, {}};
}
