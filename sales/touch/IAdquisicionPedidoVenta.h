#pragma once
#include <QString>

class clsRegistroVenta;

// The order acquisition of the customer web shop configured for this
// installation: it fills the open sale (lines and customer) from an order
// the shop received. Until the shop's exchange is installed, it tells the
// user that it is not available and acquires nothing.
class IAdquisicionPedidoVenta {
 public:
  virtual ~IAdquisicionPedidoVenta() = default;
  // True when an order was put into the sale.
  virtual bool AdquirirPedido(clsRegistroVenta& venta);
  static QString TextoNoDisponible();
};
