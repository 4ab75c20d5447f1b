#include "taxes/ImpuestoEnCentimos.h"

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "taxes/clsImpuesto.h"

int ImpuestoEnCentimos::DecimalesMoneda() {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  if (!monedas || monedas->MonedaActual().isEmpty()) return 2;
  const int d = monedas->NumeroDecimales();
  return d < 0 ? 0 : (d > 4 ? 4 : d);
}

Monto ImpuestoEnCentimos::Redondear(const Monto& monto, int decimales) {
  return monto.redondearComprobado(decimales).value_or(monto);
}

Monto ImpuestoEnCentimos::DeClase(const ImpuestoDocumento& i, int decimales) {
  return Redondear(i.totalImpuesto, decimales);
}

Monto ImpuestoEnCentimos::DelDocumento(const clsImpuesto& motor, int decimales) {
  Monto t;
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    if (i && i->ocurrencias() > 0) t += DeClase(*i, decimales);
  }
  return t;
}
