// Percentages typed as whole numbers are stored as fractions, and stored
// fractions come back as the percentage typed, without a binary fraction
// rounding either way.
#include <gtest/gtest.h>

#include <QVariant>

#include "tablas/PorcentajeFraccion.h"
#include "tablas/ui/CamposFichaTipo2.h"

namespace {

struct Caso {
  const char* porcentaje;  // stored form of the percentage
  const char* fraccion;
};

class PorcentajeFraccion : public ::testing::TestWithParam<Caso> {};

TEST_P(PorcentajeFraccion, VaYVuelveSinPerderCifras) {
  const Caso c = GetParam();
  const Monto p = *Monto::leerInvariante(QString::fromLatin1(c.porcentaje));
  EXPECT_EQ(::PorcentajeFraccion::FraccionDePorcentaje(p), QString::fromLatin1(c.fraccion));
  EXPECT_EQ(::PorcentajeFraccion::PorcentajeDeFraccion(QString::fromLatin1(c.fraccion)), p);
}

INSTANTIATE_TEST_SUITE_P(Casos, PorcentajeFraccion,
                         ::testing::Values(Caso{"15", "0.15"}, Caso{"3", "0.03"}, Caso{"12.5", "0.125"},
                                           Caso{"0", "0"}, Caso{"100", "1"}, Caso{"0.0001", "0.000001"},
                                           Caso{"-2.75", "-0.0275"}, Caso{"250", "2.5"}));

TEST(PorcentajeDeFraccion, LeeLasFormasQueDevuelveCadaMotor) {
  // DECIMAL(19,8) comes back padded from MariaDB, as a double from SQLite.
  EXPECT_EQ(::PorcentajeFraccion::PorcentajeDeFraccion(QStringLiteral("0.15000000")), Monto(15));
  EXPECT_EQ(::PorcentajeFraccion::PorcentajeDeFraccion(QVariant(0.15)), Monto(15));
  EXPECT_EQ(::PorcentajeFraccion::PorcentajeDeFraccion(QVariant(0.07)), Monto(7));
  EXPECT_EQ(::PorcentajeFraccion::PorcentajeDeFraccion(QVariant()), Monto());
  EXPECT_EQ(::PorcentajeFraccion::PorcentajeDeFraccion(QStringLiteral(".5")), Monto(50));
}

}  // namespace
