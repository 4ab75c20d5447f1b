/*
 * Keeps one record of bases, taxes and total in step with the tax engine. Setting the exempt
 * amount or a base changes t_, hands the amounts to the engine through Totalizar(true) and reads
 * its results back; a typed tax takes the same path once turned into a base. If that pass fails,
 * the earlier record returns and the engine is run again on it. A typed rounding adjustment or
 * total stays in t_ without a run of the engine.
 */
#include "backoffice/CalculoDocumentoPorTotales.h"

#include <stdexcept>

#include "numeros/EnteroAncho.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

namespace {

// Turns -25.00 into 25.00. No value means the magnitude cannot be held, which both callers report
// as out of range.
std::optional<Monto> positivo(const Monto& m) { return m.absoluto(); }

}  // namespace

CalculoDocumentoPorTotales::CalculoDocumentoPorTotales(std::shared_ptr<clsImpuesto> impuestos)
    : impuestos_(impuestos ? std::move(impuestos) : std::make_shared<clsImpuesto>()) {
  // The engine's amounts stand as given: a new one is empty, a stored
  // document's has its tax rows loaded.
  impuestos_->EstablecerModoGlobal(true);
  // Passing false reads the engine's amounts into t_; true would first overwrite them with the
  // still empty record.
  Totalizar(false);
}

std::shared_ptr<const clsImpuesto> CalculoDocumentoPorTotales::CopiaImpuestos() const {
  return std::make_shared<const clsImpuesto>(*impuestos_);
}

// Has to run before clase indexes the arrays of t_ or reaches the engine; motivo is written only
// on refusal.
bool CalculoDocumentoPorTotales::claseValida(int clase, QString& motivo) {
  if (clase >= 0 && clase < TotalesDocumentoPorTotales::kClases) return true;
  motivo = QStringLiteral("Clase de impuesto fuera de rango.");
  return false;
}

bool CalculoDocumentoPorTotales::Totalizar(bool recalcular) {
  try {
    clsImpuesto& m = *impuestos_;
    if (recalcular) {
      if (!m.EstablecerBaseImponibleClases(t_.Exento, t_.BaseImponible[0], t_.BaseImponible[1], t_.BaseImponible[2]))
        return false;
      if (!m.Totalizar()) return false;
    }
    t_.Exento = m.TotalExentoGlobal(false);
    const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
    for (int i = 0; i < TotalesDocumentoPorTotales::kClases; ++i) {
      t_.BaseImponible[i] = m.TotalBaseImponibleClase(i, false);
      // A stored document keeps its adjustment in its tax rows; a typed one
      // keeps what the rounding check set.
      if (!recalcular) t_.RedondeoBase[i] = m.TotalBaseImponibleClase(i, true) - t_.BaseImponible[i];
      t_.Alicuota[i] = m.AlicuotaPredeterminada(i);
      // Each class's tax to the cent, once, as its row keeps it (a stored
      // document's with the rounding it was stored with).
      t_.Impuesto[i] = recalcular ? ImpuestoEnCentimos::Redondear(m.TotalImpuestoClase(i, false), decimales)
                                  : m.TotalImpuestoClase(i, true);
      t_.Retencion[i] = m.TotalRetencionClase(i);
    }
    // The calculated total replaces a typed one, so the flag is cleared with it.
    t_.Total = t_.TotalCalculado();
    t_.TotalTecleado = false;
    return true;
  } catch (const std::exception&) {
    // t_ may be only partly refreshed here, which is why the setters keep a copy taken before
    // their change.
    return false;
  }
}

bool CalculoDocumentoPorTotales::EstablecerExento(const Monto& monto, QString& motivo) {
  const std::optional<Monto> v = positivo(monto);
  if (!v) {
    motivo = QStringLiteral("Monto fuera de rango");
    return false;
  }
  const TotalesDocumentoPorTotales antes = t_;
  t_.Exento = *v;
  if (Totalizar(true)) return true;
  t_ = antes;
  // The engine may already hold the refused amount, so restoring t_ alone would leave the two
  // apart; this pass hands the old amounts back.
  Totalizar(true);
  motivo = QStringLiteral("Monto fuera de rango");
  return false;
}

bool CalculoDocumentoPorTotales::EstablecerBase(int clase, const Monto& monto, QString& motivo) {
  if (!claseValida(clase, motivo)) return false;
  const std::optional<Monto> v = positivo(monto);
  if (!v) {
    motivo = QStringLiteral("Monto fuera de rango");
    return false;
  }
  const TotalesDocumentoPorTotales antes = t_;
  // The adjustment was measured against the previous base and means nothing for the new one.
  t_.RedondeoBase[clase] = Monto();
  t_.BaseImponible[clase] = *v;
  if (Totalizar(true)) return true;
  t_ = antes;
  Totalizar(true);
  motivo = QStringLiteral("Monto fuera de rango");
  return false;
}

bool CalculoDocumentoPorTotales::EstablecerImpuesto(int clase, const Monto& impuesto, QString& motivo) {
  if (!claseValida(clase, motivo)) return false;
  const TasaImpuesto tasa = impuestos_->AlicuotaPredeterminada(clase);
  if (tasa.esCero() && !impuesto.esCero()) {
    // Nothing to divide by: a base of 0 would throw the typed tax away.
    motivo = QStringLiteral("La alícuota de esta clase es 0: no admite impuesto.");
    return false;
  }
  // With a rate of 0 only a tax of 0 gets this far, and it clears the base. The typed tax is not
  // stored: EstablecerBase has the engine work it out again from the derived base.
  const std::optional<Monto> base = tasa.esCero() ? std::optional<Monto>(Monto()) : BaseDeImpuesto(impuesto, tasa);
  if (!base) {
    motivo = QStringLiteral("Monto fuera de rango");
    return false;
  }
  return EstablecerBase(clase, *base, motivo);
}

bool CalculoDocumentoPorTotales::AjustarRedondeo(int clase, const Monto& baseDocumento, QString& motivo) {
  if (!claseValida(clase, motivo)) return false;
  // Measured from the base itself, not from an earlier adjustment, so repeated corrections replace
  // one another instead of adding up.
  const std::optional<Monto> d = Redondeo(t_.BaseImponible[clase], baseDocumento);
  if (!d) {
    motivo = QStringLiteral("La diferencia de decimales es muy alta");
    return false;
  }
  t_.RedondeoBase[clase] = *d;
  t_.Total = t_.TotalCalculado();
  t_.TotalTecleado = false;
  return true;
}

bool CalculoDocumentoPorTotales::EstablecerTotal(const Monto& total, QString& motivo) {
  if (total <= Monto()) {
    motivo = QStringLiteral("Monto debe ser mayor que 0");
    return false;
  }
  t_.Total = total;
  t_.TotalTecleado = true;
  return true;
}

// A tax of 16.00 at a rate of 0.16 is 160000 * 10^8 / 16000000 = 1000000, a base of 100.0000. A
// tie goes to the even digit: 0.0002 at the same rate gives 12.5, kept as 12, or 0.0012.
std::optional<Monto> CalculoDocumentoPorTotales::BaseDeImpuesto(const Monto& impuesto, const TasaImpuesto& alicuota) {
  if (alicuota.esCero()) return std::nullopt;
  using entero_ancho::i128;
  // Widened to 128 bits before the sign change and the product, neither of which is sure to fit in
  // 64.
  i128 num = impuesto.diezmilesimas();
  if (num < 0) num = -num;
  i128 den = alicuota.cienMillonesimas();
  if (den < 0) den = -den;
  // ten-thousandths of the base = ten-thousandths of the tax * 10^8 / rate
  const i128 q = entero_ancho::dividirMitadPar(num * TasaImpuesto::kEscala, den);
  // Both operands are positive by now, so only the upper limit needs a test.
  if (q > INT64_MAX) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

std::optional<Monto> CalculoDocumentoPorTotales::Redondeo(const Monto& base, const Monto& baseDocumento) {
  const std::optional<Monto> d = baseDocumento.restar(base);
  if (!d) return std::nullopt;
  // For a base of 100.00, a printed 100.04 gives 400 and is accepted, while 100.05 gives 500 and
  // is not.
  const qint64 v = d->diezmilesimas();
  if (v > kMaximoRedondeo || v < -kMaximoRedondeo) return std::nullopt;
  return d;
}
