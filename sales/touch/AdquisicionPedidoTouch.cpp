/*
 * Lets the shop fill the open sale, then reads the customer back from its header.
 */
#include "AdquisicionPedidoTouch.h"

#include "touch/IAdquisicionPedidoVenta.h"
#include "venta/clsRegistroVenta.h"

bool AdquisicionPedidoTouch::Adquirir(IAdquisicionPedidoVenta& tienda, clsRegistroVenta& venta,
                                      QString& codigoDelCliente) {
  if (!tienda.AdquirirPedido(venta)) return false;
  const QString delPedido = venta.Encabezado().idCliente;
  // An order without a customer still succeeds and keeps the caller's code.
  if (!delPedido.isEmpty()) codigoDelCliente = delPedido;
  return true;
}
