#include "lineas/LineaVenta.h"

#include <cmath>

Monto LineaVenta::PorcentajeDescuento() const {
  if (PrecioUnitario.esCero()) return Monto();
  // A percentage is a quotient: taken exactly here and brought back to four
  // decimals half to even, as every percentage of the sale.
  return (DescuentoUnitario * 100) / PrecioUnitario;
}

void LineaVenta::CalcularTotales() {
  PrecioTotalNeto = PrecioUnitario * Cant;
  DescuentoTotalNeto = DescuentoUnitario * Cant;
  Ext_PrecioTotalNeto = Ext_PrecioUnitario * Cant;
}
