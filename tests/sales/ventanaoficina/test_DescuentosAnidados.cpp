// Four percentages taken one after the other off a line's price.
#include <gtest/gtest.h>

#include "backoffice/DescuentosAnidados.h"

namespace {

// The text must be a number in invariant form, with a point for decimals, because the result is
// dereferenced without a check.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Turns whole percentages into the fractions the calculation takes: "10" becomes 0.1 and "100"
// becomes 1.
std::array<Monto, 4> factores(const char* a, const char* b, const char* c, const char* d) {
  return {DescuentosAnidados::Factor(M(a)), DescuentosAnidados::Factor(M(b)), DescuentosAnidados::Factor(M(c)),
          DescuentosAnidados::Factor(M(d))};
}

TEST(DescuentosAnidados, ChainedOnThePriceOrOnWhatIsLeft) {
  struct Caso {
    const char* nombre;
    std::array<Monto, 4> f;
    const char* precio;
    const char* actual;
    bool quitar;
    const char* combinado;
    const char* descuento;
  };
  // Each percentage applies to what the one before left, so 10 and 10 give 1 - 0.9 × 0.9 = 0.19,
  // and the four give 1 - 0.9 × 0.8 × 0.7 × 0.6 = 0.6976. With quitar false the current discount
  // stays and the factor works on the rest: 5 + (100 - 5) × 0.1 = 14.5. With quitar true it is
  // dropped first: 100 × 0.1 = 10.
  const Caso casos[] = {
      {"10 y 10", factores("10", "10", "0", "0"), "100", "0", false, "0.19", "19"},
      {"quitando el anterior", factores("10", "0", "0", "0"), "100", "5", true, "0.1", "10"},
      {"sobre lo que queda", factores("10", "0", "0", "0"), "100", "5", false, "0.1", "14.5"},
      {"100 deja el precio", factores("100", "0", "0", "0"), "80", "0", false, "1", "80"},
      {"cuatro", factores("10", "20", "30", "40"), "1000", "0", true, "0.6976", "697.6"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DescuentosAnidados::Calcular(c.f), M(c.combinado));
    EXPECT_EQ(DescuentosAnidados::DescuentoUnitario(M(c.precio), M(c.actual), c.f, c.quitar), M(c.descuento));
  }
}

TEST(DescuentosAnidados, PercentagesFromZeroToHundred) {
  // An empty result means the percentage is accepted; both limits belong to the range.
  for (const char* bueno : {"0", "12.5", "100"}) EXPECT_FALSE(DescuentosAnidados::ValidarPorcentaje(M(bueno))) << bueno;
  const auto alto = DescuentosAnidados::ValidarPorcentaje(M("100.01"));
  // Must stop the test here, as the message is dereferenced next.
  ASSERT_TRUE(alto);
  EXPECT_TRUE(alto->startsWith(QStringLiteral("Monto debe ser menor o igual a "))) << alto->toStdString();
  const auto negativo = DescuentosAnidados::ValidarPorcentaje(M("-5"));
  ASSERT_TRUE(negativo);
  EXPECT_TRUE(negativo->startsWith(QStringLiteral("Monto debe ser mayor o igual a ")));
}

}  // namespace
