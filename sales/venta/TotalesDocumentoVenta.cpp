#include "venta/TotalesDocumentoVenta.h"

#include <vector>

#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "taxes/clsImpuesto.h"

namespace {

QString TextoPorcentaje(const Monto& porcentaje) {
  // Half to even to a whole number: 12.5 shows 12, 13.5 shows 14.
  const auto entero = porcentaje.redondearComprobado(0);
  return QStringLiteral("(") + QString::number(entero ? entero->diezmilesimas() / Monto::kEscala : 0) +
         QStringLiteral("%) ");
}

// (parte × 100) ÷ total, as the window shows it: a percentage kept to the
// money's four decimals, half to even.
Monto Porcentaje(const Monto& parte, const Monto& total) {
  if (total.esCero()) return {};
  const __int128 n = static_cast<__int128>(parte.diezmilesimas()) * 100 * Monto::kEscala;
  const __int128 d = total.diezmilesimas();
  __int128 q = n / d;
  const __int128 r = n % d;
  if (r != 0) {
    const __int128 r2 = (r < 0 ? -r : r) * 2, dd = d < 0 ? -d : d;
    if (r2 > dd || (r2 == dd && q % 2 != 0)) q += ((n < 0) != (d < 0)) ? -1 : 1;
  }
  if (q > INT64_MAX || q < INT64_MIN) return {};
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

}  // namespace

std::optional<Monto> TotalesDocumentoVenta::ImpuestoConDescuento(const clsRenglonFactura& lineas,
                                                                 const Monto& descuentoGlobal) {
  // Lines taxed by the document's engine are totalled by a copy of it, so
  // the figure is the one its stored rows will give (same rates, same
  // order of the shares of the discount).
  if (const auto* filas = dynamic_cast<const ImpuestoLineasMotor*>(&lineas.IVARenglon())) {
    clsImpuesto copia = filas->Motor();
    copia.EstablecerOtroDescuento(descuentoGlobal);
    if (!copia.Totalizar()) return std::nullopt;
    return copia.TotalImpuestoGlobal();
  }
  // The rates the lines are taxed at, one tax per class, as the document's
  // tax engine holds them.
  std::vector<FilaImpuesto> filas;
  for (qint32 c = 0; c < clsImpuesto::kClases; ++c) {
    FilaImpuesto f;
    f.idImpuesto = QString::number(c);
    f.clase = clsImpuesto::NombreClase(c);
    f.indiceClase = c;
    f.alicuota = TasaImpuesto::desdeMonto(lineas.IVARenglon().AlicuotaClase(c));
    filas.push_back(f);
  }
  clsImpuesto motor;
  if (!motor.Inicializar(filas)) return std::nullopt;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (l.Quitado) continue;
    if (!motor.AgregarEditarDatos_Item(false, l.PrecioUnitario - l.DescuentoUnitario, l.Cant, i, l.Exento,
                                       l.ClaseI))
      return std::nullopt;
  }
  motor.EstablecerOtroDescuento(descuentoGlobal);
  if (!motor.Totalizar()) return std::nullopt;
  return motor.TotalImpuestoGlobal();
}

Monto TotalesDocumentoVenta::RetencionISLR(const Monto& base, const RetencionISLRVenta& islr) {
  if (!islr.AplicaRetISLR || base.esCero()) return {};
  const auto retenido = base.multiplicar(islr.RetISLR_Alicuota);
  if (!retenido) return {};
  const auto r = (*retenido / 100).restar(islr.RetISLR_Sustraendo);
  if (!r || r->esNegativo() != base.esNegativo()) return {};
  return *r;
}

TotalesVenta TotalesDocumentoVenta::Calcular(const clsRenglonFactura& lineas, const Monto& descuentoGlobal,
                                             const RetencionISLRVenta& islr, const Monto& retencionIVA) {
  const clsRenglonFactura::Sumas s = lineas.SumasParaRepintar();
  TotalesVenta t;
  t.TotalImporte = s.Importe;
  t.TotalDescuento = s.Descuento;
  t.TotalPrP = s.PrP;
  t.DescuentoGlobal = descuentoGlobal;
  t.DescuentoTotal = t.TotalDescuento + descuentoGlobal;
  t.BaseImponible = t.TotalImporte - t.DescuentoTotal;
  t.Impuesto = s.Impuesto;
  if (!descuentoGlobal.esCero() && !lineas.ModoNota()) {
    const auto impuesto = ImpuestoConDescuento(lineas, descuentoGlobal);
    if (!impuesto) return t;
    t.Impuesto = *impuesto;
  }
  t.RetencionISLR = RetencionISLR(t.BaseImponible, islr);
  t.RetencionIVA = retencionIVA;
  if (!t.TotalImporte.esCero()) {
    t.PorcentajeDescuento = Porcentaje(t.DescuentoTotal, t.TotalImporte);
    t.PorcentajePrP = Porcentaje(t.TotalPrP, t.TotalImporte);
    t.TextoPorcentajeDescuento = TextoPorcentaje(t.PorcentajeDescuento);
    t.TextoPorcentajePrP = TextoPorcentaje(t.PorcentajePrP);
  }
  t.Total = t.BaseImponible + t.Impuesto;
  t.NetoAPagar = t.Total - t.RetencionIVA - t.RetencionISLR;
  t.NetoMenosPrP = t.NetoAPagar - t.TotalPrP;
  return t;
}
