/*
 * Figures an income-tax withholding from an amount, the concept's two rates, the payee's kind and
 * residence and the tax unit, with no database involved. A table of cases goes through Calcular
 * and has its base, subtrahend, minimum, withholding and flag compared; a second test negates a
 * result and then overflows the sum. Expected figures are read from decimal text, so no binary
 * floating point enters the comparison.
 */
#include <gtest/gtest.h>

#include "taxes/CalculoRetencionISLR.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

TEST(CalculoRetencionISLR, Figuras) {
  struct Caso {
    const char* nombre;
    const char* monto;
    const char* porcentajeBase;
    const char* porcentajeRetencion;
    qint32 persona, domicilio;
    const char* base;
    const char* sustraendo;
    const char* minimo;
    const char* retencion;
    bool aplica;
  };
  // Of these payees only the natural resident (0, 0) with a rate gets a subtrahend. On 10000 it
  // leaves 100 - 63.3334 = 36.6666. The flag follows the amount being above the minimum: 5000 at a
  // zero rate still applies, an amount of 0 does not.
  const Caso casos[] = {
      {"juridica", "1000", "1", "0.03", 1, 0, "1000", "0", "0", "30", true},
      {"base parcial", "1000", "0.9", "0.05", 1, 0, "900", "0", "0", "45", true},
      // 0.76 x 83.3334 = 63.333384 -> 63.3334; 63.3334 / 0.01 = 6333.34
      {"natural bajo el minimo", "5000", "1", "0.01", 0, 0, "5000", "63.3334", "6333.34", "0", false},
      {"natural sobre el minimo", "10000", "1", "0.01", 0, 0, "10000", "63.3334", "6333.34", "36.6666", true},
      {"natural no residente", "5000", "1", "0.01", 0, 1, "5000", "0", "0", "50", true},
      {"sin concepto", "5000", "1", "0", 0, 0, "5000", "0", "0", "0", true},
      {"monto cero", "0", "1", "0.03", 1, 0, "0", "0", "0", "0", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = CalculoRetencionISLR::Calcular(M(c.monto), {T(c.porcentajeBase), T(c.porcentajeRetencion)},
                                                  c.persona, c.domicilio, M("76"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->base, M(c.base));
    EXPECT_EQ(r->sustraendo, M(c.sustraendo));
    EXPECT_EQ(r->montoMinimo, M(c.minimo));
    EXPECT_EQ(r->retencion, M(c.retencion));
    EXPECT_EQ(r->aplica, c.aplica);
  }
}

TEST(CalculoRetencionISLR, DevolucionYDesbordamiento) {
  const auto r = CalculoRetencionISLR::Calcular(M("10000"), {T("1"), T("0.01")}, 0, 0, M("76"));
  ASSERT_TRUE(r.has_value());
  const auto n = CalculoRetencionISLR::Negado(*r);
  EXPECT_EQ(n.base, M("-10000"));
  EXPECT_EQ(n.retencion, M("-36.6666"));
  EXPECT_EQ(n.sustraendo, M("-63.3334"));
  // The minimum is a threshold, so it keeps its sign while the amounts change theirs.
  EXPECT_EQ(n.montoMinimo, M("6333.34"));
  // A subtrahend larger than base x rate is reported, and nothing is withheld.
  const auto neg = CalculoRetencionISLR::Calcular(M("5000"), {T("1"), T("0.01")}, 0, 0, M("76"));
  ASSERT_TRUE(neg.has_value());
  EXPECT_TRUE(neg->retencionNegativa);
  EXPECT_EQ(neg->retencion, Monto());
  EXPECT_FALSE(r->retencionNegativa);
  // Twice the largest amount does not fit: no value comes back.
  EXPECT_EQ(CalculoRetencionISLR::Calcular(Monto::maximo(), {T("2"), T("0.01")}, 1, 0, M("76")), std::nullopt);
}

}  // namespace
