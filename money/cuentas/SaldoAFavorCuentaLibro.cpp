#include "cuentas/SaldoAFavorCuentaLibro.h"

#include "clsDB.h"
#include "comunes/RecibosOrdenVenta.h"
#include "cuentas/AnulacionPagoCuenta.h"
#include "cuentas/PagoACuenta.h"
#include "cuentas/PagosSaldoAFavorVenta.h"
#include "cuentas/PermisosPagoCuenta.h"
#include "encabezado/EncabezadoVenta.h"

bool SaldoAFavorCuentaLibro::PuedePagarConSaldoAFavor() {
  // The payment goes through the register, as the statement's would.
  return PermisosPagoCuenta::Tiene(PermisosPagoCuenta::PagoPorCaja(ClaseCuenta::Cobrar));
}

ResultadoPasoVenta SaldoAFavorCuentaLibro::PagarConSaldoAFavor(clsDB& db, const SesionCaja& sesion,
                                                               const EncabezadoVenta& venta, qint32 idMovimiento,
                                                               const Monto& monto) {
  const ResultadoPasoVenta noAlcanza{
      false, QStringLiteral("El saldo a favor del cliente ya no alcanza para lo que se rebajó de la venta: otra "
                            "estación pudo haberlo usado mientras tanto. Intente de nuevo.")};
  PagoACuenta pago(db, sesion);
  pago.SetActor(QStringLiteral("idCliente"));
  pago.SetCuenta(QStringLiteral("CXCOBRAR"));
  pago.SetidActor(venta.idCliente);
  pago.Cobrador = venta.idUsuario;
  if (!pago.AbsorberTodoElCredito(idMovimiento, 0)) return noAlcanza;
  // The credit pays the whole movement, or the customer would owe what the
  // cashier did not charge.
  const PosteoPagoCuenta::Totales t = pago.Totales();
  if (t.TotalOperacion != monto || !t.NetoAPagar.esCero()) return noAlcanza;
  qint32 idPago = 0;
  QString motivo;
  switch (pago.Grabar(nullptr, sesion.Ahora(), true, false, false, idPago, motivo)) {
    case PosteoPagoCuenta::Resultado::Posteado:
      return {true, {}};
    case PosteoPagoCuenta::Resultado::Conflicto:
      return noAlcanza;
    default:
      return {false, motivo.isEmpty() ? QStringLiteral("No se pudo pagar la venta con el saldo a favor del cliente.")
                                      : motivo};
  }
}

ResultadoPasoVenta SaldoAFavorCuentaLibro::PagarConRecibos(clsDB& db, const SesionCaja& sesion,
                                                           const EncabezadoVenta& venta, qint32 idMovimiento,
                                                           const Monto& monto, const std::vector<qint32>& recibos) {
  const ResultadoPasoVenta noAlcanza{false, RecibosOrdenVenta::TextoYaNoAlcanzan()};
  // One unseen payment a receipt, each using that receipt alone, until the
  // sale's movement is paid; what a receipt no longer holds is skipped.
  Monto pagado;
  for (qint32 recibo : recibos) {
    if (!(pagado < monto)) break;
    PagoACuenta pago(db, sesion);
    pago.SetActor(QStringLiteral("idCliente"));
    pago.SetCuenta(QStringLiteral("CXCOBRAR"));
    pago.SetidActor(venta.idCliente);
    pago.Cobrador = venta.idUsuario;
    // Money the order's customer already gave for the work the sale
    // bills: none moves now, and the right that counts is the sale's.
    pago.CreditoDeLaVenta = true;
    if (!pago.AbsorberTodoElCredito(idMovimiento, recibo)) continue;
    const PosteoPagoCuenta::Totales t = pago.Totales();
    if (!t.NetoAPagar.esCero() || !(Monto() < t.TotalOperacion)) return noAlcanza;
    qint32 idPago = 0;
    QString motivo;
    switch (pago.Grabar(nullptr, sesion.Ahora(), true, false, false, idPago, motivo)) {
      case PosteoPagoCuenta::Resultado::Posteado:
        pagado += t.TotalOperacion;
        break;
      case PosteoPagoCuenta::Resultado::Conflicto:
        return noAlcanza;
      default:
        return {false, motivo.isEmpty() ? QStringLiteral("No se pudo pagar la venta con los recibos de la orden de "
                                                         "servicio.")
                                        : motivo};
    }
  }
  // The receipts pay the whole movement, or the customer would owe what
  // the cashier did not charge.
  if (pagado != monto) return noAlcanza;
  return {true, {}};
}

ResultadoPasoVenta SaldoAFavorCuentaLibro::DevolverSaldoAFavor(clsDB& db, const SesionCaja& sesion, qint32 idVenta) {
  const std::optional<std::vector<PagosSaldoAFavorVenta::Pago>> pagos =
      PagosSaldoAFavorVenta(db).DeLaVenta(idVenta, true);
  if (!pagos) return {false, QStringLiteral("No se pudieron leer los pagos de la venta %1.").arg(idVenta)};
  AnulacionPagoCuenta anulacion(db, sesion);
  for (const PagosSaldoAFavorVenta::Pago& p : *pagos) {
    QString motivo;
    if (anulacion.Ejecutar(p.idPagoCuenta, p.RWVS, motivo) != AnulacionPagoCuenta::Resultado::Anulado)
      return {false, motivo};
  }
  return {true, {}};
}
