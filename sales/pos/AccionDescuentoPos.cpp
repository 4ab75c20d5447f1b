#include "pos/AccionDescuentoPos.h"

#include "lineas/IImpuestoLineas.h"
#include "lineas/TotalesVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/PanelTotalesPos.h"
#include "venta/clsRegistroVenta.h"

std::optional<AccionDescuentoPos::TasaUnica> AccionDescuentoPos::UnicaTasa(const clsRenglonFactura& lineas) {
  std::optional<std::pair<bool, qint32>> clase;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (l.Quitado) continue;
    const std::pair<bool, qint32> esta{l.Exento, l.Exento ? 0 : l.ClaseI};
    if (clase && *clase != esta) return std::nullopt;
    clase = esta;
  }
  if (!clase) return std::nullopt;
  TasaUnica t;
  t.Exento = clase->first;
  if (!t.Exento) t.Alicuota = lineas.IVARenglon().AlicuotaClase(clase->second);
  return t;
}

bool AccionDescuentoPos::Ejecutar(clsRegistroVenta& venta, Tipo tipo, bool agregar, const Preguntas& p) {
  if (!agregar || !venta.PermitirAplicarDescuento()) return false;
  clsRenglonFactura& lineas = venta.Renglones();
  if (lineas.Renglones() == 0) {
    if (p.Avisar) p.Avisar(kSinRenglones);
    return false;
  }
  // The percentage the user gave the whole sale is what the totals show
  // of it, as given.
  const auto porRenglones = [&](int entero, bool pedir) {
    Monto porcentaje(entero);
    if (!p.PorcentajeRenglones || !p.PorcentajeRenglones(porcentaje, pedir)) return false;
    venta.RecordarPorcentajeDescuento(porcentaje, true);
    return true;
  };
  if (tipo == kPorRenglones) return porRenglones(10, true);
  if (tipo == kQuitar) {
    porRenglones(0, false);
    venta.DescuentoGlobal(Monto());
    return true;
  }
  const std::optional<TasaUnica> unica = UnicaTasa(lineas);
  // A discount on the whole sale is converted at the sale's one rate; with
  // several rates the discount goes on the lines, each at its own.
  if (!unica) return porRenglones(10, true);
  const bool redondeo = tipo == kRedondear;
  // The discount on the total comes off what the lines leave after their
  // own discounts, which it keeps: a percentage is a part of that, an
  // amount is the discount as the totals show it.
  const Monto aplica = lineas.TotalImporte(true) - lineas.TotalDescuento();
  const Monto ofrecido = redondeo
                             ? PanelTotalesPos::TotalRedondeadoOfrecido(venta.TotalesVentaParaRepintar().NetoAPagar)
                             : venta.DescuentoGlobal();
  Monto d;
  bool esPorcentaje = false;
  bool esTotal = false;
  Monto porcentaje;
  if (!p.DescuentoGlobal ||
      !p.DescuentoGlobal(aplica, d, esPorcentaje, ofrecido, venta.PDesR(), esTotal,
                         TasaImpuesto::desdeMonto(unica->Alicuota), Monto(), redondeo, porcentaje))
    return false;
  if (redondeo && !PanelTotalesPos::RedondeoAceptable(d)) {
    if (p.Avisar) p.Avisar(kRedondeoExcesivo);
    return false;
  }
  venta.DescuentoGlobal(PanelTotalesPos::DescuentoDocumento(d, unica->Exento, unica->Alicuota, esTotal));
  if (esPorcentaje) venta.RecordarPorcentajeDescuento(porcentaje, false);
  return true;
}
