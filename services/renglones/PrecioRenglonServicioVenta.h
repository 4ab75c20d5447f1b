#pragma once
#include "precios/ServiciosPrecioRenglonServicio.h"

// A sale line that bills a service line changed its price: the sale's own
// service lines take the new price, discount and quantity, the line's
// instalment with them.
class PrecioRenglonServicioVenta : public ServiciosPrecioRenglonServicio {
 public:
  bool CambiarPrecioDesdeRenglonVentas(IEditorRenglonServicio& servicios, qint32 indice, const Monto& precioUnitario,
                                       const Monto& descuentoUnitario, const Monto& cantidad,
                                       QString& error) override;
};
