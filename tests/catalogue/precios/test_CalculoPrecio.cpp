// The price arithmetic as tables of values: rounding to a multiple up and
// down, the price from a cost and a margin over the cost or the final
// price, truncating decimals and normalising fractions.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "precios/CalculoPrecio.h"

namespace {

// The parse result is dereferenced without a check, so each amount written as text in the tables
// has to be readable in the invariant format.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

TEST(RedondearAMultiplo, ArribaYAbajo) {
  struct Caso {
    const char* monto;
    const char* paso;
    const char* esperado;
  };
  const Caso casos[] = {
      {"123.45", "10", "130"},    {"123.45", "-10", "120"},  {"123.45", "1", "124"},   {"123.45", "-1", "123"},
      {"123", "1", "123"},        {"123", "10", "130"},      {"120", "10", "120"},     {"120", "-10", "120"},
      // The whole part already a multiple: the fraction still rounds up.
      {"120.40", "10", "130"},    {"123.45", "2.5", "125"},  {"123.45", "-2.5", "122.5"},
      {"0", "10", "0"},           {"123.45", "0.5", "123.45"}, {"123.45", "0", "123.45"}, {"123.45", "-0.05", "123.45"},
      // Negative amounts: up is toward zero, down away from it.
      {"-7.5", "10", "0"},        {"-7.5", "-10", "-10"},    {"-123.45", "1", "-123"}, {"-123.45", "-1", "-124"},
      // Far beyond 32 bits.
      {"5000000000.01", "1000", "5000001000"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.monto) + " / " + k.paso);
    // Rounding changes its argument in place, so each row needs a variable of its own.
    Monto m = M(k.monto);
    CalculoPrecio::RedondearAMultiplo(m, M(k.paso));
    EXPECT_EQ(m, M(k.esperado));
  }
  Monto alto = Monto::maximo();
  // The next thousand above the largest amount does not fit in the type. The call has to throw
  // there, because a wrapped value would pass for a price.
  EXPECT_THROW(CalculoPrecio::RedondearAMultiplo(alto, Monto(1000)), std::overflow_error);
}

TEST(CalcularPrecio, MargenModoImpuestoYRedondeo) {
  struct Caso {
    const char* nombre;
    const char* margen;
    const char* costo;
    qint32 modo;
    bool incluir;
    const char* redondear;
    bool exento;
    const char* neto;
    const char* bruto;
    const char* margenFinal;
  };
  // Rounding works on the gross price and the net is then derived from it: 120 × 1.16 = 139.2 goes
  // up to 140, and 140 / 1.16 = 120.6897. In mode 1 a margin of 1.5 is cut to 0.99, which keeps
  // the divisor above zero: 10 / 0.01 = 1000.
  const Caso casos[] = {
      {"over cost, no tax inclusion", "0.30", "100", 0, false, "0", false, "130", "150.8", "0.30"},
      {"over the final price", "0.25", "75", 1, false, "0", false, "100", "116", "0.25"},
      {"over the final price, margin capped", "1.5", "10", 1, false, "0", false, "1000", "1160", "0.99"},
      {"tax included: the margin gives the gross price", "0.16", "100", 0, true, "0", false, "100", "116", "0.16"},
      {"tax included and rounded up", "0.20", "101", 0, true, "10", false, "112.069", "130", "0.20"},
      {"rounded on the gross price, net derived", "0.20", "100", 0, false, "10", false, "120.6897", "140", "0.20"},
      {"a step below 1 rounds nothing", "0.20", "100", 0, false, "0.5", false, "120", "139.2", "0.20"},
      {"exempt: gross equals net", "0.20", "100", 0, false, "0", true, "120", "120", "0.20"},
      {"exempt and rounded down", "0.20", "100", 0, false, "-50", true, "100", "100", "0.20"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Monto margen = M(k.margen), neto, bruto;
    const Monto r = CalculoPrecio::CalcularPrecio(margen, M(k.costo), neto, bruto, k.modo, k.incluir, M(k.redondear),
                                                  k.exento, M("0.16"));
    EXPECT_EQ(r, neto);
    EXPECT_EQ(neto, M(k.neto));
    EXPECT_EQ(bruto, M(k.bruto));
    EXPECT_EQ(margen, M(k.margenFinal));
  }
  // An unknown mode leaves the caller's price and derives the other one.
  Monto margen = M("0.3"), neto = Monto(50), bruto;
  // Neither the cost of 100 nor the margin enters here: the gross is just 50 × 1.16 = 58.
  CalculoPrecio::CalcularPrecio(margen, Monto(100), neto, bruto, 7, false, Monto(), false, M("0.16"));
  EXPECT_EQ(neto, Monto(50));
  EXPECT_EQ(bruto, Monto(58));
}

// Truncation drops digits toward zero, so -12.3456 gives -12.34 and not -12.35. A negative count
// clears digits left of the point: -2 turns 1234.5 into 1200.
TEST(TruncarYNormalizar, Valores) {
  struct Truncado {
    const char* monto;
    qint16 decimales;
    const char* esperado;
  };
  const Truncado truncados[] = {{"12.3456", 2, "12.34"}, {"-12.3456", 2, "-12.34"}, {"12.3456", 0, "12"},
                                {"12.3456", 4, "12.3456"}, {"12.3456", 6, "12.3456"}, {"1234.5", -2, "1200"}};
  for (const Truncado& k : truncados) {
    SCOPED_TRACE(k.monto);
    EXPECT_EQ(CalculoPrecio::TruncarDecimales(M(k.monto), k.decimales), M(k.esperado));
  }
  struct Fraccion {
    const char* valor;
    const char* esperado;
  };
  // The sign is dropped before the cap at 1 applies, so -3 becomes 3 and then 1, while -0.2
  // becomes 0.2.
  const Fraccion fracciones[] = {{"-0.2", "0.2"}, {"1.5", "1"}, {"0.7", "0.7"}, {"-3", "1"}, {"0", "0"}};
  for (const Fraccion& k : fracciones) {
    SCOPED_TRACE(k.valor);
    Monto v = M(k.valor);
    CalculoPrecio::NormalizarFraccion(v);
    EXPECT_EQ(v, M(k.esperado));
  }
}

}  // namespace
