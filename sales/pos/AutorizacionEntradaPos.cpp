/*
 * Asks for the price right first and returns on a refusal, so the discount prompt never follows a
 * refused price. A right already held, or a value not changed by hand, prompts nothing.
 */
#include "pos/AutorizacionEntradaPos.h"

#include "pos/EstadoEntradaPos.h"
#include "venta/EntornoVenta.h"

bool AutorizacionEntradaPos::Autorizar(const EstadoEntradaPos& estado, bool permitirCambiarPrecio,
                                       bool descuentoConcedido, EntornoVenta& entorno) {
  if (estado.PrecioCambiadoManual && !permitirCambiarPrecio &&
      !entorno.Permiso(kPermisoCambiarPrecio, true, true))
    return false;
  if (estado.DescuentoCambiadoManual && !descuentoConcedido &&
      !entorno.Permiso(kPermisoDescuentoRenglon, true, true))
    return false;
  return true;
}
