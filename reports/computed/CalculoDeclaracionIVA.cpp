/*
 * Works out the amounts of an IVA return from totals grouped by class: internal sales, exports,
 * internal purchases and imports. AgregarFila fills those groups; the other calculations only read
 * them and build on one another, keeping nothing between calls. Debits less credits give the tax
 * quota, and the retentions are then set against it to leave the tax to pay. Credit and retentions
 * carried from the previous period come in as arguments, and what is left over of each is worked
 * out for carrying on.
 */
#include "CalculoDeclaracionIVA.h"

#include <algorithm>

namespace {

template <typename F>
Monto suma(const typeGrupoClasesIVA& g, F campo) {
  Monto t;
  for (const auto& r : g) t += campo(r);
  return t;
}

// Turns a negative difference into zero, for results where the opposite sign belongs to another
// figure.
Monto noNegativo(const Monto& m) { return m.esNegativo() ? Monto() : m; }

// Takes a plain function pointer, so the lambdas passed to it cannot capture anything.
Monto comprasDe(const typeDatosDeclaracionIVA& d, Monto (*campo)(const typeTotalesClaseIVA&)) {
  return suma(d.ComprasInternas, campo) + suma(d.Importaciones, campo);
}

}  // namespace

// The class doubles as the index in the group. Several rows of one class add up, so a group must
// start empty for each return.
void CalculoDeclaracionIVA::AgregarFila(typeGrupoClasesIVA& grupo, std::optional<qint32> clase,
                                        const typeTotalesClaseIVA& fila) {
  // A row with no class, or one outside 0 to 2, is dropped and counts in no total.
  if (!clase || *clase < 0 || *clase > 2) return;
  auto& r = grupo[static_cast<size_t>(*clase)];
  r.CodigoClase = *clase;
  // The first title that is not empty stays; later rows add only their amounts.
  if (r.Titulo.isEmpty()) r.Titulo = fila.Titulo;
  r.Exento += fila.Exento;
  r.SDCF += fila.SDCF;
  r.BaseImponible += fila.BaseImponible;
  r.Impuesto += fila.Impuesto;
  r.MontoRetencion += fila.MontoRetencion;
  r.CreditoTotalmenteDeducible += fila.CreditoTotalmenteDeducible;
}

// Origin 0 is internal and any other value counts as an import: origin 0 with class A gives
// "COMPRAS INTERNAS A:".
QString CalculoDeclaracionIVA::TituloCompra(qint32 origenCompra, const QString& clase) {
  return (origenCompra == 0 ? QStringLiteral("COMPRAS INTERNAS ") : QStringLiteral("COMPRAS IMPORTACION ")) + clase +
         u':';
}

Monto CalculoDeclaracionIVA::TotalVentasInternasGravadas(const typeDatosDeclaracionIVA& d) {
  return suma(d.VentasInternas, [](const auto& r) { return r.BaseImponible; });
}
Monto CalculoDeclaracionIVA::TotalVentasInternasExentas(const typeDatosDeclaracionIVA& d) {
  return suma(d.VentasInternas, [](const auto& r) { return r.Exento; });
}
Monto CalculoDeclaracionIVA::TotalVentasExportacion(const typeDatosDeclaracionIVA& d) {
  return suma(d.Exportaciones, [](const auto& r) { return r.Impuesto; });
}
Monto CalculoDeclaracionIVA::TotalVentasParaDeterminacion(const typeDatosDeclaracionIVA& d) {
  return TotalVentasExportacion(d) + TotalVentasInternasExentas(d) + TotalVentasInternasGravadas(d);
}
Monto CalculoDeclaracionIVA::TotalDebitoFiscalParaDeterminacion(const typeDatosDeclaracionIVA& d) {
  return suma(d.VentasInternas, [](const auto& r) { return r.Impuesto; });
}
Monto CalculoDeclaracionIVA::TotalAjusteDebitoPeriodoAnterior(const typeDatosDeclaracionIVA& d) {
  return d.AjusteDebitoPeriodoAnterior;
}
Monto CalculoDeclaracionIVA::TotalDebitosFiscales(const typeDatosDeclaracionIVA& d) {
  return TotalAjusteDebitoPeriodoAnterior(d) + TotalDebitoFiscalParaDeterminacion(d);
}
Monto CalculoDeclaracionIVA::TotalComprasParaDeterminacion(const typeDatosDeclaracionIVA& d) {
  return comprasDe(d, [](const typeTotalesClaseIVA& r) { return r.BaseImponible; });
}
// Exempt and SDCF amounts count together here and stay out of TotalComprasParaDeterminacion, which
// adds only the taxable base.
Monto CalculoDeclaracionIVA::TotalComprasExentasOSDCF(const typeDatosDeclaracionIVA& d) {
  return comprasDe(d, [](const typeTotalesClaseIVA& r) { return r.Exento + r.SDCF; });
}
Monto CalculoDeclaracionIVA::TotalCreditoFiscalParaDeterminacion(const typeDatosDeclaracionIVA& d) {
  return comprasDe(d, [](const typeTotalesClaseIVA& r) { return r.Impuesto; });
}
Monto CalculoDeclaracionIVA::ImpuestoRetenidoPorElCliente(const typeDatosDeclaracionIVA& d) {
  return suma(d.VentasInternas, [](const auto& r) { return r.MontoRetencion; });
}
// Uses this period's amounts alone, with no adjustments, carried balances or apportioned credit,
// so it can differ from TotalImpuestoAPagar. Debits of 100, credits of 70 and 10 withheld give 20;
// credits of 120 give 0.
Monto CalculoDeclaracionIVA::SaldoAPagar(const typeDatosDeclaracionIVA& d) {
  return noNegativo(TotalDebitoFiscalParaDeterminacion(d) - TotalCreditoFiscalParaDeterminacion(d) -
                    ImpuestoRetenidoPorElCliente(d));
}
Monto CalculoDeclaracionIVA::ProrrateoVentasGravadas(const typeDatosDeclaracionIVA& d) {
  // The share of the month's sales that bear tax: taxed over every sale
  // the return counts (taxed, exempt and exported).
  const Monto gravadas = TotalVentasInternasGravadas(d);
  const Monto ventas = TotalVentasParaDeterminacion(d);
  // Also keeps the division below from meeting a zero total.
  if (gravadas.esCero() || gravadas.esNegativo() || ventas.esCero()) return Monto();
  // Held between 0 and 1. Sales of 800 taxed, 150 exempt and 50 exported give 0.8; negative exempt
  // amounts, as in 100 taxed and -20 exempt, would give 1.25 and are cut to 1.
  return std::min(Monto(1), noNegativo(gravadas / ventas));
}
Monto CalculoDeclaracionIVA::CreditoFiscalTotalmenteDeducible(const typeDatosDeclaracionIVA& d) {
  return comprasDe(d, [](const typeTotalesClaseIVA& r) { return r.CreditoTotalmenteDeducible; });
}
Monto CalculoDeclaracionIVA::CreditoFiscalDeducibleProrrateo(const typeDatosDeclaracionIVA& d) {
  // Of the credit not wholly deductible, the share the taxed sales carry:
  // all of it when every sale bore tax, none when none did.
  const Monto ratio = ProrrateoVentasGravadas(d);
  if (ratio.esCero()) return Monto();
  // With a credit of 100, of which 40 is wholly deductible, the rest is 60, and a ratio of 0.8
  // lets 48 of it through.
  const Monto resto = TotalCreditoFiscalParaDeterminacion(d) - CreditoFiscalTotalmenteDeducible(d);
  return ratio == Monto(1) ? resto : resto * ratio;
}
// Carries on that example: 48 plus 40 gives 88. With no taxed sales only the 40 remains, since the
// ratio does not touch it.
Monto CalculoDeclaracionIVA::TotalCreditosFiscalesDeducibles(const typeDatosDeclaracionIVA& d) {
  return CreditoFiscalDeducibleProrrateo(d) + CreditoFiscalTotalmenteDeducible(d);
}
Monto CalculoDeclaracionIVA::AjusteCreditosFiscalesPeriodosAnteriores(const typeDatosDeclaracionIVA& d) {
  return d.AjusteCreditosImportacion + d.AjusteCreditosInternos;
}
Monto CalculoDeclaracionIVA::TotalCreditosFiscales(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior) {
  // The refunds asked and the exempt debit certificates are always 0.
  return TotalCreditosFiscalesDeducibles(d) + AjusteCreditosFiscalesPeriodosAnteriores(d) + excedenteAnterior;
}
// The quota and ExcedenteCreditoFiscalMesSiguiente are the two sides of one difference, so at most
// one is above zero. Debits of 100 against credits of 130 give a quota of 0 and an excess of 30.
Monto CalculoDeclaracionIVA::TotalCuotaTributaria(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior) {
  return noNegativo(TotalDebitosFiscales(d) - TotalCreditosFiscales(d, excedenteAnterior));
}
// Needs the same carried excess as the quota, or the two figures stop matching.
Monto CalculoDeclaracionIVA::ExcedenteCreditoFiscalMesSiguiente(const typeDatosDeclaracionIVA& d,
                                                                const Monto& excedenteAnterior) {
  return noNegativo(TotalCreditosFiscales(d, excedenteAnterior) - TotalDebitosFiscales(d));
}
Monto CalculoDeclaracionIVA::RetencionesDelPeriodo(const typeDatosDeclaracionIVA& d) {
  return ImpuestoRetenidoPorElCliente(d);
}
Monto CalculoDeclaracionIVA::TotalRetenciones(const typeDatosDeclaracionIVA& d, const Monto& retencionAnterior) {
  return RetencionesDelPeriodo(d) + retencionAnterior;
}
// Retentions are used only up to the quota: with 70 held and a quota of 50, 50 is applied.
Monto CalculoDeclaracionIVA::RetencionesSoportadasYDescontadas(const typeDatosDeclaracionIVA& d,
                                                               const Monto& excedenteAnterior,
                                                               const Monto& retencionAnterior) {
  return std::min(TotalRetenciones(d, retencionAnterior), TotalCuotaTributaria(d, excedenteAnterior));
}
// The part the quota could not absorb, 20 in that case. It cannot go below zero, because the
// amount applied never exceeds the total.
Monto CalculoDeclaracionIVA::SaldoRetencionesNoAplicado(const typeDatosDeclaracionIVA& d,
                                                        const Monto& excedenteAnterior,
                                                        const Monto& retencionAnterior) {
  return TotalRetenciones(d, retencionAnterior) -
         RetencionesSoportadasYDescontadas(d, excedenteAnterior, retencionAnterior);
}
// Zero when the retentions cover the quota. With a quota of 50 and retentions of 30, 20 is left to
// pay.
Monto CalculoDeclaracionIVA::TotalImpuestoAPagar(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior,
                                                 const Monto& retencionAnterior) {
  return TotalCuotaTributaria(d, excedenteAnterior) -
         RetencionesSoportadasYDescontadas(d, excedenteAnterior, retencionAnterior);
}
