/*
 * Passes a sale line's new price on to the service line it bills, and turns the outcome into a
 * flag and a text. The sale's own collection does the work and gives the reason for a refusal.
 */
#include "renglones/PrecioRenglonServicioVenta.h"

#include "renglones/ServiciosVentaRenglones.h"

bool PrecioRenglonServicioVenta::CambiarPrecioDesdeRenglonVentas(IEditorRenglonServicio& servicios, qint32 indice,
                                                                 const Monto& precioUnitario,
                                                                 const Monto& descuentoUnitario,
                                                                 const Monto& cantidad, QString& error) {
  error.clear();
  // Any other implementation of the interface gives null and is reported as a missing line.
  auto* venta = dynamic_cast<ServiciosVentaRenglones*>(&servicios);
  if (!venta) {
    error = QStringLiteral("El renglón de servicio no existe.");
    return false;
  }
  clsRenglonServicio& c = venta->Coleccion();
  if (c.CambiarPrecioDesdeRenglonVentas(indice, precioUnitario, descuentoUnitario, cantidad)) return true;
  error = c.Motivo().isEmpty() ? QStringLiteral("No se pudo cambiar el precio del renglón de servicio.") : c.Motivo();
  return false;
}
