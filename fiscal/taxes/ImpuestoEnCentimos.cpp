#include "taxes/ImpuestoEnCentimos.h"

#include <algorithm>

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
  // A class's tax: its lines' tax rounded once or, where a discount on the
  // total shared it, its own base as printed at its rate.
  const auto impuestoDe = [&](const Clase& c, const Monto& base) {
    const std::optional<Monto> propio = conDescuento ? c.fila->fila.alicuota.aplicar(base) : std::nullopt;
    return propio ? Redondear(*propio, decimales) : DeClase(*c.fila, decimales);
  };
  if (!r.empty() && neto) {
    // Only a rounding's difference, never more than a cent a rounded figure.
    qint64 unidad = Monto::kEscala;
    for (int k = 0; k < decimales; ++k) unidad /= 10;
    Monto resto = *neto - suma;
    // The figures rounded: each class's base and its exempt amount.
    struct Parte {
      size_t clase;
      bool exento;
      // Its class's tax is not its rounded base at its rate, and is with
      // the cent: the cent mends the class's printed line.
      bool arregla;
      // Nothing of a tax hangs on it: an exempt amount, a base at no rate.
      bool libre;
      // How much its rounding left towards the cent it would take.
      Monto sobra;
    };
    std::vector<Parte> partes;
    qint64 redondeadas = 0;
    const Monto paso = Monto::desdeDiezmilesimas(resto.esNegativo() ? -unidad : unidad);
    const auto hacia = [&resto](const Monto& m) { return resto.esNegativo() ? Monto() - m : m; };
    for (size_t k = 0; k < r.size(); ++k) {
      const Clase& c = r[k];
      const ImpuestoDocumento& i = *c.fila;
      if (!i.totalExento.esCero()) {
        ++redondeadas;
        partes.push_back({k, true, false, true, hacia(i.totalExento - c.exento)});
      }
      if (i.totalBaseImponible.esCero()) continue;
      ++redondeadas;
      const bool sinTasa = i.fila.alicuota.esCero();
      // A base takes the cent only where its tax at its rate still rounds
      // to the class's tax: the printed line stays its base times its rate.
      const Monto propio = impuestoDe(c, c.base);
      const std::optional<Monto> movido = i.fila.alicuota.aplicar(c.base + paso);
      if (sinTasa || (movido && Redondear(*movido, decimales) == propio)) {
        const std::optional<Monto> quieto = i.fila.alicuota.aplicar(c.base);
        const bool arregla = !sinTasa && !(quieto && Redondear(*quieto, decimales) == propio);
        partes.push_back({k, false, arregla, sinTasa, hacia(i.totalBaseImponible - c.base)});
      }
    }
    if (!resto.esCero() &&
        tamano(resto) <= Monto::desdeDiezmilesimas(unidad * std::max<qint64>(redondeadas, qint64(r.size())))) {
      // The cents go first to a base they mend, then to an exempt figure,
      // then to the figures whose rounding left the most, one each; any
      // left over to the largest class.
      std::stable_sort(partes.begin(), partes.end(), [](const Parte& a, const Parte& b) {
        if (a.arregla != b.arregla) return a.arregla;
        if (a.libre != b.libre) return a.libre;
        return b.sobra < a.sobra;
      });
      for (const Parte& p : partes) {
        if (tamano(resto) < tamano(paso)) break;
        Clase& c = r[p.clase];
        (p.exento ? c.exento : c.base) += paso;
        resto -= paso;
      }
      if (!resto.esCero()) {
        Clase& c = r[mayor];
        (c.fila->totalBaseImponible.esCero() && !c.fila->totalExento.esCero() ? c.exento : c.base) += resto;
      }
    }
  }
  for (Clase& c : r) c.impuesto = impuestoDe(c, c.base);
  return r;
}

Monto ImpuestoEnCentimos::Suma(const std::vector<Clase>& clases) {
  Monto t;
  for (const Clase& c : clases) t += c.impuesto;
  return t;
}
