#include "RepartoRenglonesVenta.h"

#include "numeros/EnteroAncho.h"

namespace {

using entero_ancho::i128;

i128 suma(const std::vector<Monto>& montos, bool absolutos) {
  i128 s = 0;
  for (const Monto& m : montos) {
    const i128 v = m.diezmilesimas();
    s += absolutos && v < 0 ? -v : v;
  }
  return s;
}

bool todosCero(const std::vector<Monto>& montos) {
  for (const Monto& m : montos)
    if (!m.esCero()) return false;
  return true;
}

}  // namespace

std::vector<Monto> RepartoRenglonesVenta::EnProporcion(const Monto& total, const std::vector<Monto>& pesos,
                                                       int decimales) {
  std::vector<Monto> partes(pesos.size());
  if (pesos.empty()) return partes;
  if (decimales < 0) decimales = 0;
  if (decimales > Monto::kDecimales) decimales = Monto::kDecimales;
  const i128 unidad = static_cast<i128>(entero_ancho::potencia10(Monto::kDecimales - decimales));
  const i128 t = total.diezmilesimas();
  // Weights that cancel out (a sale that also takes goods back) are
  // spread by their size.
  const bool absolutos = suma(pesos, false) == 0;
  const i128 w = suma(pesos, absolutos);
  if (w == 0) {
    partes.back() = Monto::desdeDiezmilesimas(static_cast<qint64>(entero_ancho::dividirMitadPar(t, unidad) * unidad));
    return partes;
  }
  i128 acumulado = 0, anterior = 0;
  for (size_t k = 0; k < pesos.size(); ++k) {
    const i128 p = pesos[k].diezmilesimas();
    acumulado += absolutos && p < 0 ? -p : p;
    const i128 corrido = entero_ancho::dividirMitadPar(t * acumulado, w * unidad) * unidad;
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
  const std::vector<Monto> partesImporte = EnProporcion(importe, importes, decimales);
  const std::vector<Monto> partesDescuento = EnProporcion(descuento, descuentos, decimales);
  const std::vector<Monto> partesOtro = EnProporcion(d.otroDescuento, netos, decimales);
  // Tax rows with no line taxed before the document's discount (a tax set
  // on the whole document) follow the lines' net.
  const std::vector<Monto> partesImpuesto =
      EnProporcion(d.impuestos.value_or(impuesto), todosCero(impuestos) ? netos : impuestos, decimales);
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
