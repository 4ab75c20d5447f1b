#pragma once
#include <QString>

class clsRegistroVenta;
class IAdquisicionPedidoVenta;

// F12 of the touch window: a web-shop order acquired into the open sale.
// The order brings its own customer: the sale keeps it and the window's
// customer follows it, never the other way round.
class AdquisicionPedidoTouch {
 public:
  // True when an order came in; codigoDelCliente then holds the order's
  // customer. Nothing changes otherwise.
  static bool Adquirir(IAdquisicionPedidoVenta& tienda, clsRegistroVenta& venta, QString& codigoDelCliente);
};
