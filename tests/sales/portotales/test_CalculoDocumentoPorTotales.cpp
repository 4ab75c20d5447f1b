// The amounts of a document recorded by its totals, in memory: the base
// derived from a typed tax (exact, half to even, with eight-decimal rates),
// the rounding check of a derived base, and the totalling through the tax
// engine with its refusals.
#include <gtest/gtest.h>

#include <memory>

#include "backoffice/CalculoDocumentoPorTotales.h"
#include "taxes/clsImpuesto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

TEST(BaseDeImpuestoPorTotales, TablaDeRedondeo) {
  const struct {
    const char* impuesto;
    const char* tasa;
    const char* base;  // nullptr: refused
  } casos[] = {
      {"16", "0.16", "100"},
      {"10", "0.12", "83.3333"},
      {"10", "0.125", "80"},
      {"1", "0.07", "14.2857"},
      // Exactly half a ten-thousandth: to the even neighbour.
      {"0.0002", "0.16", "0.0012"},
      {"0.0006", "0.16", "0.0038"},
      {"0.0001", "0.16", "0.0006"},
      // Digits past the fourth decimal of the rate count.
      {"12.3456", "0.12345678", "99.9994"},
      {"1", "0.00000001", "100000000"},
      // A negative tax gives a positive base.
      {"-16", "0.16", "100"},
      {"16", "0", nullptr},
      {"0", "0", nullptr},
      // A base that does not fit.
      {"900000000000000", "0.00000001", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.impuesto) + " / " + c.tasa);
    const std::optional<Monto> b = CalculoDocumentoPorTotales::BaseDeImpuesto(M(c.impuesto), T(c.tasa));
    if (!c.base) {
      EXPECT_FALSE(b.has_value());
    } else {
      ASSERT_TRUE(b.has_value());
      EXPECT_EQ(*b, M(c.base)) << b->toString().toStdString();
    }
  }
}

TEST(RedondeoDocumentoPorTotales, SoloHastaCuatroCentimos) {
  const struct {
    const char* base;
    const char* documento;
    const char* ajuste;  // nullptr: refused
  } casos[] = {
      {"100", "100.02", "0.02"},  {"100", "100.04", "0.04"},   {"100", "100.05", nullptr},
      {"100", "99.96", "-0.04"},  {"100", "99.9599", nullptr}, {"83.3333", "83.33", "-0.0033"},
      {"100", "100", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.base) + " -> " + c.documento);
    const std::optional<Monto> d = CalculoDocumentoPorTotales::Redondeo(M(c.base), M(c.documento));
    if (!c.ajuste) {
      EXPECT_FALSE(d.has_value());
    } else {
      ASSERT_TRUE(d.has_value());
      EXPECT_EQ(*d, M(c.ajuste));
    }
  }
}

// Class 0 at 16 %, class 1 at 12 %, class 2 with a rate of 0.
class CalculoPorTotales : public ::testing::Test {
 protected:
  void SetUp() override {
    auto motor = std::make_shared<clsImpuesto>();
    std::vector<FilaImpuesto> filas;
    const auto fila = [](const char* id, const char* tasa, int clase) {
      FilaImpuesto f;
      f.idImpuesto = QString::fromLatin1(id);
      f.siglas = QStringLiteral("IVA");
      f.alicuota = T(tasa);
      f.indiceClase = clase;
      f.clase = QString::number(clase);
      return f;
    };
    filas = {fila("G", "0.16", 0), fila("R", "0.12", 1), fila("A", "0", 2)};
    ASSERT_TRUE(motor->Inicializar(filas));
    calculo = std::make_unique<CalculoDocumentoPorTotales>(motor);
  }
  const TotalesDocumentoPorTotales& t() const { return calculo->Totales(); }
  std::unique_ptr<CalculoDocumentoPorTotales> calculo;
  QString motivo;
};

TEST_F(CalculoPorTotales, UnImpuestoTecleadoDaLaBaseYElAjusteCuentaEnElTotal) {
  ASSERT_TRUE(calculo->EstablecerImpuesto(0, M("16"), motivo)) << motivo.toStdString();
  EXPECT_EQ(t().BaseImponible[0], M("100"));
  EXPECT_EQ(t().Impuesto[0], M("16"));
  EXPECT_EQ(t().Alicuota[0], T("0.16"));
  ASSERT_TRUE(calculo->AjustarRedondeo(0, M("100.02"), motivo));
  EXPECT_EQ(t().RedondeoBase[0], M("0.02"));
  EXPECT_EQ(t().BaseImponible[0], M("100"));
  EXPECT_EQ(t().Total, M("116.02"));
  // Refused: the adjustment stays as it was.
  EXPECT_FALSE(calculo->AjustarRedondeo(0, M("100.05"), motivo));
  EXPECT_EQ(motivo, QStringLiteral("La diferencia de decimales es muy alta"));
  EXPECT_EQ(t().RedondeoBase[0], M("0.02"));
  // A base typed afterwards clears the adjustment.
  ASSERT_TRUE(calculo->EstablecerBase(0, M("50"), motivo));
  EXPECT_EQ(t().RedondeoBase[0], Monto());
  EXPECT_EQ(t().Total, M("58"));
}

TEST_F(CalculoPorTotales, LasClasesYElExentoSeSumanEnElTotal) {
  ASSERT_TRUE(calculo->EstablecerExento(M("-10"), motivo));
  ASSERT_TRUE(calculo->EstablecerImpuesto(1, M("10"), motivo));
  EXPECT_EQ(t().BaseImponible[1], M("83.3333"));
  ASSERT_TRUE(calculo->AjustarRedondeo(1, M("83.33"), motivo));
  ASSERT_TRUE(calculo->EstablecerBase(2, M("5"), motivo));
  EXPECT_EQ(t().Exento, M("10"));
  EXPECT_EQ(t().Impuesto[2], Monto());
  // 10 + 83.3333 - 0.0033 + 10 (tax at 12 %, half to even) + 5.
  EXPECT_EQ(t().Total, t().TotalCalculado());
  EXPECT_EQ(t().Total, M("10") + M("83.33") + t().Impuesto[1] + M("5"));
}

TEST_F(CalculoPorTotales, LoQueSeRechaza) {
  ASSERT_TRUE(calculo->EstablecerBase(0, M("100"), motivo));
  const TotalesDocumentoPorTotales antes = t();
  // A tax typed in a class whose rate is 0 has no base to come from.
  EXPECT_FALSE(calculo->EstablecerImpuesto(2, M("3"), motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(t().Total, antes.Total);
  EXPECT_EQ(t().BaseImponible[2], Monto());
  EXPECT_FALSE(calculo->EstablecerTotal(Monto(), motivo));
  EXPECT_FALSE(calculo->EstablecerTotal(M("-1"), motivo));
  EXPECT_FALSE(calculo->EstablecerImpuesto(3, M("1"), motivo));
  // A typed total stands until another amount changes.
  ASSERT_TRUE(calculo->EstablecerTotal(M("200"), motivo));
  EXPECT_TRUE(t().TotalTecleado);
  EXPECT_NE(t().Total, t().TotalCalculado());
  ASSERT_TRUE(calculo->EstablecerExento(M("1"), motivo));
  EXPECT_FALSE(t().TotalTecleado);
  EXPECT_EQ(t().Total, M("117"));
}

}  // namespace
