/*
 * Keeps an import's figures consistent while they are edited row by row. An edit stores either an
 * amount or the fraction behind it, then recalcular rebuilds the dependent figures in the record,
 * and valor reads them back or derives the totals on the spot. The constructor, the VAT rate
 * setters and the modality setter do not recompute, so recalcular must be called after them before
 * the stored figures agree. Row numbers link the methods, and filaVisible also relies on their
 * order.
 */
#include "stock/LiquidacionImportacion.h"

#include "stock/CostosImportacion.h"

#include <stdexcept>

namespace {

const Monto kCien(100);

// The fraction an amount is of its divisor, with eight decimals; no value
// when the divisor is zero.
std::optional<TasaImpuesto> fraccion(const Monto& monto, const Monto& divisor) {
  return TasaImpuesto::fraccion(monto, divisor);
}

// A rounded product, as the settlement shows it.
Monto redondeado(const Monto& monto, const TasaImpuesto& tasa, int decimales) {
  // When no result can be given the exception passes through recalcular to whichever setter called
  // it.
  const auto r = tasa.aplicar(monto, decimales);
  if (!r) throw std::overflow_error("LiquidacionImportacion: desbordamiento");
  return *r;
}

}  // namespace

// Takes the figures as they come; stored rows show the record's own amounts until something
// recomputes.
LiquidacionImportacion::LiquidacionImportacion(const typeDatosImportacion& datos) : d_(datos) {}

// Shared by recalcular and escribirMonto, so the administrative charge is divided and multiplied
// by the same base.
Monto LiquidacionImportacion::impuestosImportacion() const {
  return CostosImportacion::TotalImpuestosImportacion(d_.Liquidacion);
}

// The steps depend on each other: the shipment total feeds the customs figures, and these feed the
// agent's charges. Percentages are the lasting input for the agent's commission and administrative
// charge, whose amounts are overwritten here.
void LiquidacionImportacion::recalcular() {
  typeCostoImportacion& q = d_.Liquidacion;
  // Under CIF the typed total stands and its FOB, freight and insurance parts are cleared. Under
  // the other modalities the total is the sum of its parts, so 100 + 20 + 5 + 3 gives 128.
  if (q.Ext_CostoModalidad == kModalidadCIF) {
    q.Ext_CostoUnitarioFOB = q.Ext_CostoUnitarioFlete = q.Ext_CostoUnitarioSeguro = Monto();
    q.Ext_PorcentajeSeguro = TasaImpuesto();
  } else {
    // Insurance of 5 on a FOB of 200 gives 0.025. A FOB of zero has no fraction and leaves the
    // percentage at zero.
    q.Ext_PorcentajeSeguro = fraccion(q.Ext_CostoUnitarioSeguro, q.Ext_CostoUnitarioFOB).value_or(TasaImpuesto());
    q.Ext_CostoUnitario =
        q.Ext_CostoUnitarioFOB + q.Ext_CostoUnitarioFlete + q.Ext_CostoUnitarioSeguro + q.Ext_CostoUnitarioOtros;
  }
  // q refers to the record itself, so this assignment replaces the whole settlement. What follows
  // must read the new customs value and taxes.
  q = CostosImportacion::CalcularCostoImportacion(q, false);
  typeDatosAgenteAduanal& a = d_.Agente;
  a.ComisionAgenteAduanal = redondeado(q.Imp_ValorAduana, a.PctComisionAgenteAduanal, 2);
  const Monto impuestos = impuestosImportacion();
  a.GastoAdmAgente = redondeado(impuestos, a.PctGastoAdmAgente, 2);
  a.AACR_Activo = true;
  // The import taxes plus VAT on the customs base, the same product that valor gives for
  // kImpuestoLiquidacion.
  a.AACR_Calculados = impuestos + CostosImportacion::CostoAduanaTotal(q) * tasaLiq_;
}

// Changes nothing. Derived rows call valor again for the rows they build on, and none of these
// leads back to its caller. An unknown row gives an empty amount.
Monto LiquidacionImportacion::valor(int fila) const {
  const typeCostoImportacion& q = d_.Liquidacion;
  const typeDatosAgenteAduanal& a = d_.Agente;
  switch (fila) {
    case kFOB: return q.Ext_CostoUnitarioFOB;
    case kFlete: return q.Ext_CostoUnitarioFlete;
    case kSeguro: return q.Ext_CostoUnitarioSeguro;
    case kOtros: return q.Ext_CostoUnitarioOtros;
    case kCIF: return q.Ext_CostoUnitario;
    case kValorAduana: return q.Imp_ValorAduana;
    case kArancel: return q.Imp_MontoArancel;
    case kTasaTesoreria: return q.Imp_MontoNac;
    case kComisiones: return q.Imp_Comisiones;
    case kBaseImponible: return CostosImportacion::CostoAduanaTotal(q);
    case kImpuestoLiquidacion: return valor(kBaseImponible) * tasaLiq_;
    // The tax authority's rate is not part of what the treasury settles.
    case kTotalLiquidacion: return q.Imp_MontoArancel + q.Imp_MontoNac + valor(kImpuestoLiquidacion);
    case kTasaEnte: return q.Imp_MontoNac2;
    case kComisionServicios: return a.ComisionAgenteAduanal;
    case kGastosAdministrativos: return a.GastoAdmAgente;
    case kTransporteTerrestre: return a.GastoTranspTerrestreAgente;
    case kOtrosConceptos: return a.OtrosGastosImponiblesAgente;
    case kSubTotalAgente:
      return a.ComisionAgenteAduanal + a.GastoAdmAgente + a.GastoTranspTerrestreAgente + a.OtrosGastosImponiblesAgente;
    case kImpuestoAgente: return valor(kSubTotalAgente) * tasaAgente_;
    // With a subtotal of 200 and a rate of 0.16, the tax row gives 32 and this one 232.
    case kTotalAgente: return valor(kSubTotalAgente) + valor(kImpuestoAgente);
    default: return Monto();
  }
}

// Rows with a percentage keep the fraction, not the typed amount: 1500 of duty on a customs value
// of 10000 is stored as 0.15. The amount shown afterwards is worked out from that fraction, so
// rounding can make it differ slightly from what was typed.
bool LiquidacionImportacion::escribirMonto(int fila, const Monto& monto, QString* error) {
  typeCostoImportacion& q = d_.Liquidacion;
  typeDatosAgenteAduanal& a = d_.Agente;
  // A percentage of the customs value or of the import taxes.
  auto porcentajeDe = [&](TasaImpuesto& destino, const Monto& divisor, const QString& porQue) {
    // The division is tried before destino is touched, which is what leaves the record unchanged
    // on refusal.
    const auto f = fraccion(monto, divisor);
    if (!f) {
      if (error) *error = porQue;
      return false;
    }
    destino = *f;
    return true;
  };
  const QString sinValorAduana =
      QStringLiteral("El valor en aduana es cero: no se puede calcular el porcentaje de este monto.");
  bool ok = true;
  switch (fila) {
    case kFOB: q.Ext_CostoUnitarioFOB = monto; break;
    case kFlete: q.Ext_CostoUnitarioFlete = monto; break;
    case kSeguro: q.Ext_CostoUnitarioSeguro = monto; break;
    case kOtros: q.Ext_CostoUnitarioOtros = monto; break;
    // Lasts only under CIF; in the other modalities recalcular replaces it with the sum of the
    // parts.
    case kCIF: q.Ext_CostoUnitario = monto; break;
    case kArancel: ok = porcentajeDe(q.Imp_PctArancel, q.Imp_ValorAduana, sinValorAduana); break;
    case kTasaTesoreria: ok = porcentajeDe(q.Imp_PctNac, q.Imp_ValorAduana, sinValorAduana); break;
    case kComisiones: q.Imp_Comisiones = monto; break;
    case kTasaEnte: ok = porcentajeDe(q.Imp_PctNac2, q.Imp_ValorAduana, sinValorAduana); break;
    case kComisionServicios: ok = porcentajeDe(a.PctComisionAgenteAduanal, q.Imp_ValorAduana, sinValorAduana); break;
    case kGastosAdministrativos:
      // The base here is the import taxes, not the customs value, hence its own message.
      ok = porcentajeDe(a.PctGastoAdmAgente, impuestosImportacion(),
                        QStringLiteral("Los impuestos de importación son cero: no se puede calcular el porcentaje "
                                       "de este monto."));
      break;
    case kTransporteTerrestre: a.GastoTranspTerrestreAgente = monto; break;
    case kOtrosConceptos: a.OtrosGastosImponiblesAgente = monto; break;
    default: break;  // a result: what is typed there is not kept
  }
  // Also runs for rows that ignore the amount, and the answer is then true.
  if (ok) recalcular();
  return ok;
}

// These five rows must match the cases of porcentaje, establecerPorcentaje and the percentage rows
// of escribirMonto.
bool LiquidacionImportacion::tienePorcentaje(int fila) {
  return fila == kArancel || fila == kTasaTesoreria || fila == kTasaEnte || fila == kComisionServicios ||
         fila == kGastosAdministrativos;
}

TasaImpuesto LiquidacionImportacion::porcentaje(int fila) const {
  switch (fila) {
    case kArancel: return d_.Liquidacion.Imp_PctArancel;
    case kTasaTesoreria: return d_.Liquidacion.Imp_PctNac;
    case kTasaEnte: return d_.Liquidacion.Imp_PctNac2;
    case kComisionServicios: return d_.Agente.PctComisionAgenteAduanal;
    case kGastosAdministrativos: return d_.Agente.PctGastoAdmAgente;
    default: return TasaImpuesto();
  }
}

// False also stands for a row that has no percentage.
bool LiquidacionImportacion::establecerPorcentaje(int fila, const TasaImpuesto& f) {
  TasaImpuesto* destino = nullptr;
  switch (fila) {
    case kArancel: destino = &d_.Liquidacion.Imp_PctArancel; break;
    case kTasaTesoreria: destino = &d_.Liquidacion.Imp_PctNac; break;
    case kTasaEnte: destino = &d_.Liquidacion.Imp_PctNac2; break;
    case kComisionServicios: destino = &d_.Agente.PctComisionAgenteAduanal; break;
    case kGastosAdministrativos: destino = &d_.Agente.PctGastoAdmAgente; break;
    default: return false;
  }
  // An equal fraction skips the recomputation, so this call cannot be used to force one.
  if (*destino == f) return false;
  *destino = f;
  recalcular();
  return true;
}

// An answer of 12.5 is 125000 ten-thousandths; times 100 that makes 12500000 hundred-millionths,
// or 0.125. Limiting the answer to 0 to 100 first also keeps the product small.
TasaImpuesto LiquidacionImportacion::fraccionDeRespuesta(const Monto& respuesta) {
  if (respuesta.esNegativo()) return TasaImpuesto();
  if (respuesta > kCien) return TasaImpuesto::desdeEntero(1);
  // A percentage with four decimals is a fraction with six: exact.
  return TasaImpuesto::desdeCienMillonesimas(respuesta.diezmilesimas() * 100);
}

// A refused rate leaves the record as it was. An accepted one recomputes even when it equals the
// current rate.
bool LiquidacionImportacion::establecerTasaOficial(const TasaImpuesto& tasa) {
  if (tasa <= TasaImpuesto()) return false;
  d_.Liquidacion.Ext_FactorCambioDEF = tasa;
  recalcular();
  return true;
}

bool LiquidacionImportacion::filaVisible(int fila, bool modoMovimiento, int modalidad) {
  if (fila < 0 || fila >= kFilas) return false;
  // Compares by position in Fila: the first four rows are the shipment's parts. CIF hides all four
  // and CFR only the freight; moving an enumerator changes what is shown.
  if (fila <= kOtros) {
    if (modalidad == kModalidadCIF) return false;
    if (modalidad == kModalidadCFR && fila == kFlete) return false;
    return true;
  }
  // From the CIF total to the commissions, plus kTasaEnte, rows show in both modes. The other
  // settlement rows and the agent's rows need movement mode.
  if (fila <= kComisiones || fila == kTasaEnte) return true;
  return modoMovimiento;
}

// Works on a copy and recomputes no amounts, so changed percentages take effect at the next
// recalcular.
typeDatosImportacion LiquidacionImportacion::cabeceraParaCompra(const typeDatosImportacion& cabecera,
                                                                const QString& planilla) {
  typeDatosImportacion d = cabecera;
  d.NumeroPlanilla = planilla;
  // 500000 hundred-millionths is 0.005. A stored zero counts as not set.
  const TasaImpuesto medioPorCiento = TasaImpuesto::desdeCienMillonesimas(500000);
  if (d.Liquidacion.Imp_PctNac.esCero()) d.Liquidacion.Imp_PctNac = medioPorCiento;
  if (d.Liquidacion.Imp_PctNac2.esCero()) d.Liquidacion.Imp_PctNac2 = medioPorCiento;
  return d;
}
