#include "devolucion/ClasesDevolucionVenta.h"

#include <algorithm>

#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

namespace {

Monto Magnitud(const Monto& m) { return m.esNegativo() ? Monto() - m : m; }
Monto NoNegativo(const Monto& m) { return m.esNegativo() ? Monto() : m; }

// queda × parte ÷ todo, half to even to the currency's decimals (all three
// positive, parte below todo); nothing when it does not fit.
std::optional<Monto> Proporcion(const Monto& queda, const Monto& parte, const Monto& todo, int decimales) {
  __int128 unidad = 1;
  for (int i = decimales; i < 4; ++i) unidad *= 10;
  const __int128 n = static_cast<__int128>(queda.diezmilesimas()) * parte.diezmilesimas();
  const __int128 d = static_cast<__int128>(todo.diezmilesimas()) * unidad;
  if (d <= 0) return std::nullopt;
  __int128 q = n / d;
  const __int128 r2 = (n % d) * 2;
  if (r2 > d || (r2 == d && q % 2 != 0)) ++q;
  q *= unidad;
  if (q > INT64_MAX) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

// What a return of lines carrying `lineas` (negative) of what is left of a
// class's lines (`quedanLineas`) gives back of `queda`; whether it takes
// the last of them comes back in `agota`.
std::optional<Monto> Parte(const Monto& queda, const Monto& lineas, const Monto& quedanLineas, bool ultima,
                           int decimales, bool& agota) {
  agota = false;
  if (lineas.esCero()) return Monto();
  if (!lineas.esNegativo() || !(Monto() < quedanLineas)) return std::nullopt;
  const Monto pedido = Magnitud(lineas);
  agota = ultima || !(pedido < quedanLineas);
  if (agota) return Monto() - NoNegativo(queda);
  const std::optional<Monto> p = Proporcion(NoNegativo(queda), pedido, quedanLineas, decimales);
  if (!p) return std::nullopt;
  return Monto() - *p;
}

}  // namespace

std::optional<ClasesDevolucionVenta::Resultado> ClasesDevolucionVenta::Calcular(
    const clsImpuesto& motor, const RestoDevolucionVenta::Montos& resto, bool ultima, int decimales) {
  Resultado r;
  std::vector<QString> propios;
  for (qint32 p = 1; p <= motor.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = motor.Posicion(p);
    if (!i || i->detalles.empty()) continue;
    Monto base, exento;
    for (const DetalleImpuesto& d : i->detalles) {
      base += d.baseLinea;
      exento += d.exentoLinea;
    }
    // A removed line leaves its tax with nothing: no class given back.
    if (base.esCero() && exento.esCero()) continue;
    const auto it = resto.PorImpuesto.find(i->fila.idImpuesto);
    if (it == resto.PorImpuesto.end()) return std::nullopt;
    const RestoDevolucionVenta::MontosImpuesto& queda = it->second;
    Clase c;
    c.idImpuesto = i->fila.idImpuesto;
    c.alicuota = i->fila.alicuota;
    bool agotaBase = false, agotaExento = false;
    const auto b = Parte(queda.Base, base, queda.LineasBase, ultima, decimales, agotaBase);
    const auto e = Parte(queda.Exento, exento, queda.LineasExento, ultima, decimales, agotaExento);
    if (!b || !e) return std::nullopt;
    c.Base = *b;
    c.Exento = *e;
    const Monto tope = NoNegativo(queda.Impuesto);
    if (agotaBase || ultima) {
      // The last of the class: its tax as the sale has it left.
      c.Impuesto = Monto() - tope;
    } else {
      // A part: its own base at the class's rate, never more than is left.
      const std::optional<Monto> t = c.alicuota.aplicar(c.Base);
      if (!t) return std::nullopt;
      const Monto propio = ImpuestoEnCentimos::Redondear(*t, decimales);
      c.Impuesto = tope < Magnitud(propio) ? Monto() - tope : propio;
    }
    r.Neto += c.Base + c.Exento;
    r.Impuesto += c.Impuesto;
    propios.push_back(c.idImpuesto);
    r.clases.push_back(c);
  }
  if (r.clases.empty()) return std::nullopt;
  // The return that ends the sale ends each of its classes: one it holds no
  // line of, with money left, cannot be given back here.
  if (ultima)
    for (const auto& [id, queda] : resto.PorImpuesto) {
      if (std::find(propios.begin(), propios.end(), id) != propios.end()) continue;
      if (Monto() < queda.Base || Monto() < queda.Exento || Monto() < queda.Impuesto) return std::nullopt;
    }
  return r;
}

Monto ClasesDevolucionVenta::Descuento(const Resultado& r, const Monto& importe, const Monto& descuentos,
                                       int decimales) {
  return ImpuestoEnCentimos::Redondear(importe - descuentos, decimales) - r.Neto;
}
