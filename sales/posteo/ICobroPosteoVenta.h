#pragma once
#include <QString>
#include <QtGlobal>

#include "cobros/AcuerdoCreditoVenta.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/PagosVenta.h"

class clsDB;
class clsImpuesto;

// What the posting of a sale asks of the cash box and of the receivable:
// before its transaction, the terms of a sale left on the customer's
// account (the only step that may ask); inside it and without a prompt, the
// payment lines of a cash sale, the receivable of a sale on credit (or the
// credit of a return kept on the customer's account), and the text that
// sums up the payments. Until the cash and accounts areas are installed a
// sale that needs one of them is refused with a reason, and nothing is
// written.
class ICobroPosteoVenta {
 public:
  virtual ~ICobroPosteoVenta() = default;

  // Before BEGIN: how the sale goes on the account. `acuerdo` comes in as
  // a credit note for a return, a plain charge otherwise. False: cancelled
  // (an empty reason) or not possible.
  virtual ResultadoPasoVenta PrepararCuentaPorCobrar(clsDB& /*db*/, const EncabezadoVenta& /*encabezado*/,
                                                     AcuerdoCreditoVenta& /*acuerdo*/) {
    return {true, {}};
  }
  // Before BEGIN, for a return that gives `aDevolver` (above 0) back beyond
  // what its sale still owes: back through the box or kept as the
  // customer's credit, as the user may and chooses (`touch`: the till's
  // touch question). False: not possible or cancelled, with the reason.
  virtual ResultadoPasoVenta DestinoDevolucion(const EncabezadoVenta& /*encabezado*/, const Monto& /*aDevolver*/,
                                               bool /*touch*/, DestinoDevolucionVenta::Destino& destino) {
    destino = DestinoDevolucionVenta::Destino::Caja;
    return {true, {}};
  }
  // The payment lines of the stored sale `encabezado.idVenta`; ventaNueva:
  // its row was written by this very transaction, so it has no payment
  // yet.
  virtual ResultadoPasoVenta RegistrarPagos(clsDB& /*db*/, const EncabezadoVenta& /*encabezado*/,
                                            const PagosVenta& /*pagos*/, bool /*ventaNueva*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("El registro de pagos de ventas"))};
  }
  // The receivable (or, for a return, the customer's credit) of the sale
  // under the terms prepared, with the sale's taxes; the header takes its
  // due date and payment-mode text.
  virtual ResultadoPasoVenta RegistrarCuentaPorCobrar(clsDB& /*db*/, EncabezadoVenta& /*encabezado*/,
                                                      const AcuerdoCreditoVenta& /*acuerdo*/,
                                                      clsImpuesto& /*impuestos*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("Las cuentas por cobrar de ventas"))};
  }
  // Before BEGIN, once the payment lines of a refund (`total` below 0) are
  // given: whether the drawer holds the cash they give back; false with
  // the reason (the user may choose other forms, or the customer's account
  // when `aCuentaDelCliente`).
  virtual ResultadoPasoVenta EfectivoAlcanza(clsDB& /*db*/, const EncabezadoVenta& /*encabezado*/,
                                             const PagosVenta& /*pagos*/, const Monto& /*total*/,
                                             bool /*aCuentaDelCliente*/ = false) {
    return {true, {}};
  }
  // Before BEGIN, before the payment lines of a refund of `devolver` (above
  // 0) are asked for: whether the drawer holds that cash, as
  // IPosteoVenta::EfectivoAntesDelCobro tells it.
  virtual ResultadoPasoVenta EfectivoParaDevolver(clsDB& /*db*/, const EncabezadoVenta& /*encabezado*/,
                                                  const Monto& /*devolver*/, bool /*soloEfectivo*/) {
    return {true, {}};
  }
  // The payments in one line, each part separated by `separador`.
  virtual QString DetallesPago(const PagosVenta& /*pagos*/, const QString& /*separador*/) { return {}; }
};
