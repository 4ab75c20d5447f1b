#include "taxes/ImpuestoEnCentimos.h"

#include "CentimosMoneda.h"
#include "taxes/clsImpuesto.h"

int ImpuestoEnCentimos::DecimalesMoneda() { return CentimosMoneda::Decimales(); }

Monto ImpuestoEnCentimos::Redondear(const Monto& monto, int decimales) {
  return CentimosMoneda::Redondear(monto, decimales);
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

std::vector<ImpuestoEnCentimos::Clase> ImpuestoEnCentimos::Clases(const clsImpuesto& motor, int decimales,
                                                                  bool conDescuento,
                                                                  const std::optional<Monto>& neto) {
  const auto tamano = [](const Monto& m) { return m.esNegativo() ? Monto() - m : m; };
  std::vector<Clase> r;
  Monto suma;
  size_t mayor = 0;
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    if (!i || i->ocurrencias() <= 0) continue;
    Clase c{i, Redondear(i->totalBaseImponible, decimales), Redondear(i->totalExento, decimales), Monto()};
    suma += c.base + c.exento;
    r.push_back(c);
    if (tamano(r[mayor].fila->totalBaseImponible + r[mayor].fila->totalExento) <
        tamano(i->totalBaseImponible + i->totalExento))
      mayor = r.size() - 1;
  }
  if (!r.empty() && neto) {
    // Only a rounding's difference, never more than a cent a tax.
    qint64 unidad = Monto::kEscala;
    for (int k = 0; k < decimales; ++k) unidad /= 10;
    const Monto resto = *neto - suma;
    if (!resto.esCero() && tamano(resto) <= Monto::desdeDiezmilesimas(unidad * qint64(r.size()))) {
      Clase& c = r[mayor];
      (c.fila->totalBaseImponible.esCero() && !c.fila->totalExento.esCero() ? c.exento : c.base) += resto;
    }
  }
  for (Clase& c : r) {
    const std::optional<Monto> propio = conDescuento ? c.fila->fila.alicuota.aplicar(c.base) : std::nullopt;
    c.impuesto = propio ? Redondear(*propio, decimales) : DeClase(*c.fila, decimales);
  }
  return r;
}

Monto ImpuestoEnCentimos::Suma(const std::vector<Clase>& clases) {
  Monto t;
  for (const Clase& c : clases) t += c.impuesto;
  return t;
}
