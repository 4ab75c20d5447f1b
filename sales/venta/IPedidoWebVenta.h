#pragma once
#include <QString>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/IPosteoVenta.h"

// The checks of a sale linked to a web-shop order (ecPedido), made by the
// validation before any payment is asked and before the save's
// transaction. The web area installs its own; until then a linked sale is
// refused (never saved as if the order were settled), and an unlinked one
// goes on untouched.
class IPedidoWebVenta {
 public:
  virtual ~IPedidoWebVenta() = default;

  // Brings the order's number, amount and paid total into the header and
  // asks what to do when the amounts differ. pedirPago false: the order
  // carries the payment, the sale goes to the customer's receivable and
  // its online payments are credited inside the save. False stops the
  // validation (motivo, when not empty, is shown by the caller).
  virtual bool VerificarPedidoWebVenta(EncabezadoVenta& e, const Monto& /*granTotal*/, bool& /*pedirPago*/,
                                       bool& pedidoWeb, QString& motivo) {
    pedidoWeb = false;
    if (e.ecPedido.isEmpty()) return true;
    motivo = IPosteoVenta::NoDisponible(QStringLiteral("La tienda web"));
    return false;
  }

  // Inside the save's transaction, never asking, once a linked sale's
  // receivable is written: what was paid online pays it. Nothing to do for
  // an unlinked sale; a linked one is refused until the web area installs
  // its own. False with the reason: the caller rolls back.
  virtual ResultadoPasoVenta RegistrarPagosPedido(clsDB& /*db*/, const SesionCaja& /*sesion*/, EncabezadoVenta& e) {
    if (e.ecPedido.isEmpty()) return {true, {}};
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("La tienda web"))};
  }
};
