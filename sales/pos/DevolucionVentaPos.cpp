/*
 * Has the document turn the shown sale into a return and tells the caller which step comes next,
 * with the texts for the partial case.
 */
#include "pos/DevolucionVentaPos.h"

#include "nucleo/Core.h"
#include "venta/clsRegistroVenta.h"

DevolucionVentaPos::Siguiente DevolucionVentaPos::Preparar(clsRegistroVenta& venta, bool& agregar, bool PD,
                                                           bool parcial, PagosVenta& pagos) {
  // The document works on a local copy of the discount, which is stored back only once the
  // preparation succeeds.
  Monto descuento = venta.DescuentoGlobal();
  if (!venta.VentanaPrepararDevolucion(agregar, descuento, PD, pagos)) return Siguiente::Nada;
  venta.DescuentoGlobal(descuento);
  return parcial ? Siguiente::QuitarArticulos : Siguiente::Validar;
}

QString DevolucionVentaPos::TextoParcial() {
  return Core::CargarTextoRecurso(61420) + QStringLiteral(" \"") + Core::CargarTextoRecurso(61421) +
         QStringLiteral("\"");
}

QString DevolucionVentaPos::TituloParcial() { return Core::CargarTextoRecurso(61422); }
