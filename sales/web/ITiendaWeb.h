#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "venta/IPosteoVenta.h"

class clsDB;
struct EncabezadoVenta;

// An order of the web shop as the sale needs it: its sequence, its amount
// and what the customer already paid online.
struct PedidoTiendaWeb {
  qint32 Orden = 0;
  Monto MontoPedido;
  Monto Pagado;
};

// What a sale asks of the web shop: the order it is linked to, and paying
// the sale's receivable with the credit of the order's online payments.
// The shop's exchange is not part of this installation yet: until it
// installs its own, both say they are not available, so a linked order is
// never saved on a guess.
class ITiendaWeb {
 public:
  virtual ~ITiendaWeb() = default;

  enum class Lectura { Hallado, NoHallado, Error };
  // The still valid order idPedido. NoHallado when it is gone or no longer
  // valid; Error (with the reason) when it could not be read.
  virtual Lectura LeerPedido(clsDB& /*db*/, const QString& /*idPedido*/, PedidoTiendaWeb& /*pedido*/,
                             QString& motivo) {
    motivo = IPosteoVenta::NoDisponible(QStringLiteral("La tienda web"));
    return Lectura::Error;
  }

  // Inside the sale's transaction, never asking: pays the receivable of the
  // sale with the whole credit movement idCredito, collected by cobrador.
  virtual ResultadoPasoVenta AplicarPagosPedido(clsDB& /*db*/, const EncabezadoVenta& /*venta*/,
                                                qint32 /*idCredito*/, const QString& /*cobrador*/) {
    return {false, IPosteoVenta::NoDisponible(QStringLiteral("El abono de los pagos de pedidos web"))};
  }
};
