// The base rounding of a purchase class: small differences are kept with
// their sign, larger ones are refused.
#include <gtest/gtest.h>

#include <ostream>

#include "compras/RedondeoBaseCompra.h"

namespace {

// Feeds pairs of computed and printed base to RedondeoBaseCompra::aceptar and checks the optional
// it returns, whose value is the printed base minus the computed one.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

struct Caso {
  const char* calculada;
  const char* impresa;
  const char* redondeo;  // nullptr: refused
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Caso; without
// it a failing case is shown as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.calculada << " -> " << c.impresa; }

class Redondeo : public ::testing::TestWithParam<Caso> {};

TEST_P(Redondeo, TomaSoloDiferenciasPequenas) {
  const Caso& c = GetParam();
  const auto r = RedondeoBaseCompra::aceptar(M(c.calculada), M(c.impresa));
  if (c.redondeo == nullptr) {
    EXPECT_FALSE(r.has_value());
  } else {
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, M(c.redondeo));
  }
}

// The limit is pinned from both sides: 0.04 passes and 0.0401 is refused, in either direction.
// Equal bases give an accepted 0, not a refusal.
INSTANTIATE_TEST_SUITE_P(Casos, Redondeo,
                         ::testing::Values(Caso{"100.0625", "100.06", "-0.0025"},
                                           Caso{"100", "100.04", "0.04"},
                                           Caso{"100", "99.96", "-0.04"},
                                           Caso{"100", "100.0401", nullptr},
                                           Caso{"100", "99.9599", nullptr},
                                           Caso{"100", "100", "0"},
                                           Caso{"-50", "-50.03", "-0.03"}));

}  // namespace
