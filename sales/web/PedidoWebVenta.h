#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "venta/IPedidoWebVenta.h"
#include "venta/IPosteoVenta.h"

class clsDB;
class ITiendaWeb;
struct EncabezadoVenta;

// A sale linked to a web-shop order. Before the save: the order is read and
// compared with the sale (the one question is asked there). Inside the
// save's transaction, once the sale's receivable is written: the order's
// online payments become one credit movement of the customer, which then
// pays that receivable. Either step failing stops the save, and its
// rollback takes back the sale, the credit and the payment together.
class PedidoWebVenta : public IPedidoWebVenta {
 public:
  // db and tienda: null for the application's connection and the installed
  // web shop.
  explicit PedidoWebVenta(clsDB* db = nullptr, std::shared_ptr<ITiendaWeb> tienda = nullptr)
      : db_(db), tienda_(std::move(tienda)) {}

  // Unlinked: nothing changes. An order gone or no longer valid: the link
  // is dropped silently and the sale is an ordinary one. A linked order
  // carries the payment (pedirPago false, pedidoWeb true) unless the user,
  // told that the amounts differ, answers No: the sale is then saved as an
  // ordinary one, so its payment is asked like any other. Cancel stops.
  bool VerificarPedidoWebVenta(EncabezadoVenta& e, const Monto& granTotal, bool& pedirPago, bool& pedidoWeb,
                               QString& motivo) override;

  // Inside the caller's transaction, never asking, after the receivable of
  // a linked sale of a positive total: the credit of what was paid online
  // ("NCVENTA", Haber = the paid total) and its application to the sale's
  // receivable. The header's payment text becomes that of 0 credit days.
  // Nothing to do (true) for an unlinked sale, a total of 0 or below or
  // nothing paid. False with the reason: the caller rolls back.
  ResultadoPasoVenta RegistrarPagosPedido(clsDB& db, const SesionCaja& sesion, EncabezadoVenta& e) override;

  // The credit movement alone (its key in idMovimiento, 0 when nothing
  // was written).
  ResultadoPasoVenta RegistrarPagosPedidoB2B(clsDB& db, const SesionCaja& sesion, EncabezadoVenta& e,
                                             qint32& idMovimiento);

  // "Crédito: 0 Días.", the payment text of a sale paid by its order.
  static QString TextoCreditoCeroDias();

 private:
  clsDB& db() const;
  std::shared_ptr<ITiendaWeb> tienda() const;
  clsDB* db_;
  std::shared_ptr<ITiendaWeb> tienda_;
};
