/*
 * Delegates the discount choice to the shared picker; the movement key is ignored.
 */
#include "cuentas/ui/DescuentoProntoPagoAplicacion.h"

#include "cuentas/ui/OperacionesMovimientoCuentaAplicacion.h"

TasaImpuesto DescuentoProntoPagoAplicacion::SeleccionarDescuentoProntoPago(QWidget* propietario, qint32) {
  return OperacionesMovimientoCuentaAplicacion::SeleccionarDescuentoProntoPago(propietario);
}
