#pragma once
#include <QString>
#include <QtGlobal>

#include "venta/EncabezadoVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/PagosVenta.h"

class clsDB;

// What the posting of a sale asks of the cash box and of the receivable,
// inside its transaction and without a prompt: the payment lines of a cash
// sale, the receivable of a sale on credit (or the credit of a return kept
// on the customer's account), and the text that sums up the payments. The
// cash and accounts areas install their own; until then a sale that needs
// one of them is refused with a reason, and nothing is written.
class ICobroPosteoVenta {
 public:
  virtual ~ICobroPosteoVenta() = default;

  // The payment lines of the stored sale `encabezado.idVenta`.
  virtual ResultadoPasoVenta RegistrarPagos(clsDB& /*db*/, const EncabezadoVenta& /*encabezado*/,
                                            const PagosVenta& /*pagos*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("El registro de pagos de ventas"))};
  }
  // The receivable (or, for a return, the customer's credit) of the sale.
  virtual ResultadoPasoVenta RegistrarCuentaPorCobrar(clsDB& /*db*/, const EncabezadoVenta& /*encabezado*/,
                                                      bool /*esDevolucion*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("Las cuentas por cobrar de ventas"))};
  }
  // The payments in one line, each part separated by `separador`.
  virtual QString DetallesPago(const PagosVenta& /*pagos*/, const QString& /*separador*/) { return {}; }
};
