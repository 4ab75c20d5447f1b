#include "IAdquisicionPedidoVenta.h"

#include "mensajes/ServicioMensajes.h"

QString IAdquisicionPedidoVenta::TextoNoDisponible() {
  return QStringLiteral("La adquisición de pedidos de la tienda web no está disponible en esta instalación.");
}

bool IAdquisicionPedidoVenta::AdquirirPedido(clsRegistroVenta&) {
  ServicioMensajes::actual().MsgBox(TextoNoDisponible(), vb::Exclamation, QStringLiteral("Velmora"));
  return false;
}
