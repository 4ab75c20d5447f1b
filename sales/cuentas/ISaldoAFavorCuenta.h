#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "venta/IPosteoVenta.h"

class clsDB;
struct EncabezadoVenta;

// What a cash sale asks of the accounts about the part its customer's
// credit balance pays: the sale's receivable movement of that part is paid
// at once from the customer's open credits (advances, credit notes), in
// the sale's own transaction, so that neither stays open; an annulment
// gives those credits back in its own. Until the accounts install theirs
// nothing of it is available: the balance is not offered, and nothing is
// written.
class ISaldoAFavorCuenta {
 public:
  virtual ~ISaldoAFavorCuenta() = default;

  // Before the sale's transaction, asked silently: whether the user may
  // pay a sale with the customer's credit balance (the accounts' right to
  // register a customer's payment through the register). Without it the
  // balance is not offered.
  virtual bool PuedePagarConSaldoAFavor() { return false; }

  // Inside the sale's transaction, asking nothing: movement idMovimiento of
  // the sale (what its customer's balance pays, `monto`) is paid whole from
  // the customer's open credits of the session's company and branch. False
  // with the reason when the credits no longer cover it (another station
  // used them meanwhile) or it could not be written; the sale rolls back.
  virtual ResultadoPasoVenta PagarConSaldoAFavor(clsDB& /*db*/, const SesionCaja& /*sesion*/,
                                                 const EncabezadoVenta& /*venta*/, qint32 /*idMovimiento*/,
                                                 const Monto& /*monto*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("El pago con el saldo a favor del cliente"))};
  }

  // Inside the sale's transaction, asking nothing: movement idMovimiento of
  // the sale (`monto`) is paid whole from the customer's receipts
  // `recibos` alone, in their order (the receipts its service orders
  // carried), never from any other credit. False with the reason when
  // they no longer cover it; the sale rolls back.
  virtual ResultadoPasoVenta PagarConRecibos(clsDB& /*db*/, const SesionCaja& /*sesion*/,
                                             const EncabezadoVenta& /*venta*/, qint32 /*idMovimiento*/,
                                             const Monto& /*monto*/, const std::vector<qint32>& /*recibos*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("El pago con los recibos de la orden de servicio"))};
  }

  // Inside the annulment's transaction of cash sale idVenta: the payments
  // that paid its receivable from the customer's credits alone are voided,
  // so those credits are the customer's again and the receivable is open
  // for the annulment to take away. Nothing to do is a success.
  virtual ResultadoPasoVenta DevolverSaldoAFavor(clsDB& /*db*/, const SesionCaja& /*sesion*/, qint32 /*idVenta*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("La devolución del saldo a favor del cliente"))};
  }
};
