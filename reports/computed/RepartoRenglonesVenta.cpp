#include "RepartoRenglonesVenta.h"

#include "numeros/EnteroAncho.h"

namespace {

using entero_ancho::i128;

bool todosCero(const std::vector<Monto>& montos) {
  for (const Monto& m : montos)
    if (!m.esCero()) return false;
  return true;
}

std::vector<Monto> absolutos(const std::vector<Monto>& montos) {
  std::vector<Monto> r(montos.size());
  for (size_t k = 0; k < montos.size(); ++k) r[k] = montos[k].esNegativo() ? -montos[k] : montos[k];
  return r;
}

}  // namespace

std::vector<Monto> RepartoRenglonesVenta::Distribuir(const Monto& total, const std::vector<Monto>& propios,
                                                     const std::vector<Monto>& tamanos, int decimales) {
  const size_t n = propios.size();
  std::vector<Monto> partes(n);
  if (n == 0) return partes;
  if (decimales < 0) decimales = 0;
  if (decimales > Monto::kDecimales) decimales = Monto::kDecimales;
  const i128 unidad = static_cast<i128>(entero_ancho::potencia10(Monto::kDecimales - decimales));
  i128 suma = 0, tamano = 0;
  for (size_t k = 0; k < n; ++k) {
    suma += propios[k].diezmilesimas();
    tamano += tamanos[k].diezmilesimas();
  }
  const i128 diferencia = static_cast<i128>(total.diezmilesimas()) - suma;
  i128 propio = 0, acumulado = 0, anterior = 0;
  for (size_t k = 0; k < n; ++k) {
    propio += propios[k].diezmilesimas();
    acumulado += tamanos[k].diezmilesimas();
    // The running figure in ten-thousandths times the sizes' whole, so the
    // share of the difference is divided once, with the rounding.
    const i128 t = tamano == 0 ? 1 : tamano;
    const i128 parte = tamano == 0 ? (k + 1 == n ? diferencia : 0) : diferencia * acumulado;
    const i128 corrido = entero_ancho::dividirMitadPar(propio * t + parte, t * unidad) * unidad;
    partes[k] = Monto::desdeDiezmilesimas(static_cast<qint64>(corrido - anterior));
    anterior = corrido;
  }
  return partes;
}

std::vector<RepartoRenglonesVenta::Figuras> RepartoRenglonesVenta::Repartir(const Documento& d, int decimales) {
  const size_t n = d.renglones.size();
  std::vector<Monto> importes(n), descuentos(n), netos(n), impuestos(n);
  Monto importe, descuento, impuesto;
  for (size_t k = 0; k < n; ++k) {
    const Renglon& r = d.renglones[k];
    importes[k] = r.importe;
    descuentos[k] = r.descuento;
    netos[k] = r.importe - r.descuento;
    impuestos[k] = r.impuesto;
    importe += r.importe;
    descuento += r.descuento;
    impuesto += r.impuesto;
  }
  const std::vector<Monto> ninguno(n);
  // The amount and the line discounts are each line's own, the document's
  // sum rounded once; the discounts add up to what the rounded amount keeps
  // over the net rounded once, as the document stores them.
  const auto centimos = [decimales](const Monto& m) { return m.redondearComprobado(decimales).value_or(m); };
  const std::vector<Monto> partesImporte = Distribuir(importe, importes, absolutos(importes), decimales);
  const std::vector<Monto> partesDescuento =
      Distribuir(centimos(importe) - centimos(importe - descuento), descuentos, absolutos(descuentos), decimales);
  // The document's discount is no line's: it goes by each line's net.
  const std::vector<Monto> partesOtro = Distribuir(d.otroDescuento, ninguno, absolutos(netos), decimales);
  // The tax rows carry the discount and the rounding; what they differ from
  // the lines' own tax goes by each line's tax (by its net where no line was
  // taxed before the discount: a tax set on the whole document).
  const std::vector<Monto> partesImpuesto =
      Distribuir(d.impuestos.value_or(impuesto), impuestos, absolutos(todosCero(impuestos) ? netos : impuestos),
                 decimales);
  std::vector<Figuras> figuras(n);
  for (size_t k = 0; k < n; ++k) {
    Figuras& f = figuras[k];
    f.id = d.renglones[k].id;
    f.importe = partesImporte[k];
    f.descuentos = partesDescuento[k] + partesOtro[k];
    f.impuesto = partesImpuesto[k];
  }
  return figuras;
}
