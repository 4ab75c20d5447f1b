/*
 * Shows TextoNoDisponible in a message box and returns false, leaving the sale argument unused,
 * unless a subclass overrides AdquirirPedido.
 */
#include "IAdquisicionPedidoVenta.h"

#include "mensajes/ServicioMensajes.h"
#include "ServicioVecino.h"

QString IAdquisicionPedidoVenta::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("La adquisición de pedidos de la tienda web"));
}

bool IAdquisicionPedidoVenta::AdquirirPedido(clsRegistroVenta&) {
  ServicioMensajes::actual().MsgBox(TextoNoDisponible(), vb::Exclamation, QStringLiteral("Velmora"));
  return false;
}
