#include "venta/TotalesDocumentoVenta.h"

#include <array>
#include <optional>
#include <vector>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

QString TextoPorcentaje(const Monto& porcentaje) {
  // Half to even to a whole number: 12.5 shows 12, 13.5 shows 14.
  const auto entero = porcentaje.redondearComprobado(0);
  return QStringLiteral("(") + QString::number(entero ? entero->diezmilesimas() / Monto::kEscala : 0) +
         QStringLiteral("%) ");
}

// n ÷ d in ten-thousandths, half to even; nothing when it does not fit.
std::optional<Monto> CocientePar(__int128 n, __int128 d) {
  __int128 q = n / d;
  const __int128 r = n % d;
  if (r != 0) {
    const __int128 r2 = (r < 0 ? -r : r) * 2, dd = d < 0 ? -d : d;
    if (r2 > dd || (r2 == dd && q % 2 != 0)) q += ((n < 0) != (d < 0)) ? -1 : 1;
  }
  if (q > INT64_MAX || q < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

// (parte × 100) ÷ total, as the window shows it: a percentage kept to the
// money's four decimals, half to even.
Monto Porcentaje(const Monto& parte, const Monto& total) {
  if (total.esCero()) return {};
  const __int128 n = static_cast<__int128>(parte.diezmilesimas()) * 100 * Monto::kEscala;
  return CocientePar(n, total.diezmilesimas()).value_or(Monto());
}

// The company currency's decimals. Before the currency is read they say 0:
// amounts are then kept to the cent, never to whole units.
int DecimalesMoneda() { return ImpuestoEnCentimos::DecimalesMoneda(); }

// The lines' taxes totalled under a document discount. Lines taxed by the
// document's engine are totalled by a copy of it, so the figures are the
// ones its stored rows will give (same rates, same order of the shares of
// the discount); plain per-class lines by an engine of one tax per class.
std::optional<clsImpuesto> MotorConDescuento(const clsRenglonFactura& lineas, const Monto& descuentoGlobal) {
  if (const auto* filas = dynamic_cast<const ImpuestoLineasMotor*>(&lineas.IVARenglon())) {
    clsImpuesto copia = filas->Motor();
    copia.EstablecerOtroDescuento(descuentoGlobal);
    if (!copia.Totalizar()) return std::nullopt;
    return copia;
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
  return motor;
}

// The lines' tax as the document charges it: each tax (class) rounded to
// the currency's decimals on its own, then added. With a document discount
// the engine shares it among the taxes first, as the stored rows will.
std::optional<Monto> ImpuestoPorClases(const clsRenglonFactura& lineas, const Monto& descuentoGlobal, int decimales) {
  if (!descuentoGlobal.esCero()) {
    const std::optional<clsImpuesto> motor = MotorConDescuento(lineas, descuentoGlobal);
    if (!motor) return std::nullopt;
    // Each class on its base as the document prints it, the net's rounding
    // on the largest, as the stored rows keep them.
    const clsRenglonFactura::Sumas s = lineas.SumasParaRepintar();
    const Monto neto = ImpuestoEnCentimos::Redondear(s.Importe - s.Descuento, decimales) - descuentoGlobal;
    return ImpuestoEnCentimos::Suma(ImpuestoEnCentimos::Clases(*motor, decimales, true, neto));
  }
  // Without one, each class is its lines' taxes as they stand (a stored
  // line keeps the tax it was stored with).
  std::array<Monto, clsImpuesto::kClases> porClase{};
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (!l.Quitado) porClase[l.ClaseI >= 0 && l.ClaseI < clsImpuesto::kClases ? l.ClaseI : 0] += l.Impuesto;
  }
  Monto t;
  for (const Monto& impuesto : porClase) t += ImpuestoEnCentimos::Redondear(impuesto, decimales);
  return t;
}

}  // namespace

std::optional<Monto> TotalesDocumentoVenta::ImpuestoConDescuento(const clsRenglonFactura& lineas,
                                                                 const Monto& descuentoGlobal) {
  const std::optional<clsImpuesto> motor = MotorConDescuento(lineas, descuentoGlobal);
  if (!motor) return std::nullopt;
  return motor->TotalImpuestoGlobal();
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
  // The tax of lines is charged class by class, each rounded once: the
  // total is then the base as stored (its parts in cents) plus that tax,
  // so the document, its printed classes and its rows add up. A discount
  // asked in parts of a cent (before the sale takes it in cents) is valued
  // exactly, as the amount asked.
  // The currency's decimals are read once: the totals follow every change
  // of a line.
  const int decimales = DecimalesMoneda();
  const auto centimos = [decimales](const Monto& m) { return ImpuestoEnCentimos::Redondear(m, decimales); };
  bool porClases = false;
  if (!lineas.ModoNota() && centimos(descuentoGlobal) == descuentoGlobal) {
    const auto impuesto = ImpuestoPorClases(lineas, descuentoGlobal, decimales);
    if (!impuesto) return t;
    t.Impuesto = *impuesto;
    porClases = true;
  } else if (!descuentoGlobal.esCero() && !lineas.ModoNota()) {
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
  t.Total = porClases ? centimos(t.TotalImporte - t.TotalDescuento) - descuentoGlobal + t.Impuesto
                      : t.BaseImponible + t.Impuesto;
  t.NetoAPagar = t.Total - t.RetencionIVA - t.RetencionISLR;
  t.NetoMenosPrP = t.NetoAPagar - t.TotalPrP;
  return t;
}

Monto TotalesDocumentoVenta::EnCentimos(const Monto& monto) {
  const auto r = monto.redondearComprobado(DecimalesMoneda());
  return r ? *r : monto;
}

Monto TotalesDocumentoVenta::DescuentoEnCentimos(const clsRenglonFactura& lineas, const Monto& descuento) {
  const Monto centimos = EnCentimos(descuento);
  if (centimos == descuento) return descuento;
  const auto total = [&](const Monto& d) { return EnCentimos(Calcular(lineas, d, {}, {}).Total); };
  const Monto buscado = total(descuento);
  if (total(centimos) == buscado) return centimos;
  // One cent either way, the side of the amount asked first.
  qint64 unidad = Monto::kEscala;
  for (int i = 0; i < DecimalesMoneda(); ++i) unidad /= 10;
  const Monto paso = Monto::desdeDiezmilesimas(unidad > 0 ? unidad : 1);
  const Monto haciaElPedido = descuento > centimos ? centimos + paso : centimos - paso;
  const Monto otro = descuento > centimos ? centimos - paso : centimos + paso;
  for (const Monto& d : {haciaElPedido, otro})
    if (total(d) == buscado) return d;
  // A total no cent reaches (a cent of the base moves it by more than a
  // cent): the nearest short of it, so that nobody is charged (or a return
  // refunded) more than the amount asked gives.
  const auto absoluto = [](const Monto& m) { return m.esNegativo() ? -m : m; };
  std::optional<Monto> mejor;
  Monto totalMejor;
  for (const Monto& d : {centimos, haciaElPedido, otro}) {
    const Monto t = absoluto(total(d));
    if (t > absoluto(buscado) || (mejor && t <= totalMejor)) continue;
    mejor = d;
    totalMejor = t;
  }
  return mejor ? *mejor : centimos;
}

TotalesVenta TotalesDocumentoVenta::Redondeados(const TotalesVenta& t) {
  TotalesVenta r = t;
  r.TotalImporte = EnCentimos(t.TotalImporte);
  // The net is rounded once from the exact figures; the lines' discounts
  // are what the rounded sub-total keeps over it. Rounding the sub-total
  // and the discounts each on its own could move the net by a cent (half
  // cents rounding in opposite directions).
  r.TotalDescuento = r.TotalImporte - EnCentimos(t.TotalImporte - t.TotalDescuento);
  r.DescuentoGlobal = EnCentimos(t.DescuentoGlobal);
  r.DescuentoTotal = r.TotalDescuento + r.DescuentoGlobal;
  r.BaseImponible = r.TotalImporte - r.DescuentoTotal;
  r.Total = EnCentimos(t.Total);
  r.Impuesto = r.Total - r.BaseImponible;
  r.TotalPrP = EnCentimos(t.TotalPrP);
  r.RetencionIVA = EnCentimos(t.RetencionIVA);
  r.RetencionISLR = EnCentimos(t.RetencionISLR);
  r.NetoAPagar = EnCentimos(t.NetoAPagar);
  r.NetoMenosPrP = EnCentimos(t.NetoMenosPrP);
  return r;
}

void TotalesDocumentoVenta::RedondearEncabezado(EncabezadoVenta& e) {
  TotalesVenta t;
  t.TotalImporte = e.SubTotal;
  t.TotalDescuento = e.Descuentos;
  t.DescuentoGlobal = e.OtroDescuento;
  t.Total = e.GranTotal;
  const TotalesVenta r = Redondeados(t);
  e.SubTotal = r.TotalImporte;
  e.Descuentos = r.TotalDescuento;
  e.OtroDescuento = r.DescuentoGlobal;
  e.GranTotal = r.Total;
  e.Impuestos = r.Impuesto;
}

Monto TotalesDocumentoVenta::NetoLineas(const clsRenglonFactura& lineas) {
  const clsRenglonFactura::Sumas s = lineas.SumasParaRepintar();
  return s.Importe - s.Descuento;
}

Monto TotalesDocumentoVenta::ParteDescuento(const clsRenglonFactura& lineas, const Monto& descuentoVenta,
                                            const Monto& netoVenta) {
  if (descuentoVenta.esCero() || netoVenta.esCero()) return {};
  const Monto neto = NetoLineas(lineas);
  if (neto.esCero()) return {};
  // descuento x neto / netoVenta, half to even to the money's decimals.
  const __int128 n = static_cast<__int128>(descuentoVenta.diezmilesimas()) * neto.diezmilesimas();
  const auto parte = CocientePar(n, netoVenta.diezmilesimas());
  return parte ? DescuentoEnCentimos(lineas, *parte) : Monto();
}

Monto TotalesDocumentoVenta::DescuentoAlResto(const Monto& parte, const Monto& restoDescuento, bool ultima) {
  const Monto tope = restoDescuento.esNegativo() ? Monto() : Monto() - restoDescuento;
  if (ultima || parte < tope) return tope;
  return parte;
}

void TotalesDocumentoVenta::AjustarAlResto(TotalesVenta& t, const RestoDevolucionVenta::Montos& resto, bool ultima) {
  const auto tope = [](const Monto& m) { return m.esNegativo() ? Monto() : Monto() - m; };
  const Monto base = EnCentimos(t.TotalImporte - t.TotalDescuento) - EnCentimos(t.DescuentoGlobal);
  Monto total = EnCentimos(t.Total);
  if (ultima) {
    total = tope(resto.GranTotal);
  } else {
    if (total - base < tope(resto.Impuestos)) total = base + tope(resto.Impuestos);
    if (total < tope(resto.GranTotal)) total = tope(resto.GranTotal);
  }
  if (total == EnCentimos(t.Total)) return;
  t.Total = total;
  t.Impuesto = total - t.BaseImponible;
  t.NetoAPagar = t.Total - t.RetencionIVA - t.RetencionISLR;
  t.NetoMenosPrP = t.NetoAPagar - t.TotalPrP;
}
