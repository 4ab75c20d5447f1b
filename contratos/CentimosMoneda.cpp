#include "CentimosMoneda.h"

#include "IDatosMonedas.h"
#include "RegistroServicios.h"

int CentimosMoneda::Decimales() {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  if (!monedas || monedas->MonedaActual().isEmpty()) return 2;
  const int d = monedas->NumeroDecimales();
  return d < 0 ? 0 : (d > 4 ? 4 : d);
}

Monto CentimosMoneda::Redondear(const Monto& monto, int decimales) {
  return monto.redondearComprobado(decimales).value_or(monto);
}
