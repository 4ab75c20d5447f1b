/*
 * Refuses the change and gives the reason in error, which PrecioRenglonVenta::EstablecerPrecio
 * shows before leaving the sale line as it was.
 */
#include "precios/ServiciosPrecioRenglonServicio.h"

#include "ServicioVecino.h"

bool ServiciosPrecioRenglonServicio::CambiarPrecioDesdeRenglonVentas(IEditorRenglonServicio&, qint32, const Monto&,
                                                                     const Monto&, const Monto&, QString& error) {
  error = ServicioVecino::textoNoDisponible(QStringLiteral("El cambio de precio de un renglón de servicio"));
  return false;
}
