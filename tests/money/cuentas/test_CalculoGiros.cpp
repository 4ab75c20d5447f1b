// The maths of an instalment plan as a table: the down payment between its
// minimum and the total, the count or the fixed amount, the last
// instalment taking the rest, monthly dates clamped at a month's end, the
// amounts without tax, and the plans that must be refused rather than run
// without end.
#include <gtest/gtest.h>

#include <vector>

#include "cuentas/CalculoGiros.h"

namespace {

// The text must be a valid number with a decimal point, as the result is dereferenced unchecked.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// The currency's minimum: by-number instalments are multiples of it, except the last.
const Monto kCentimo = m("0.01");
const TasaImpuesto kDieciseis = *TasaImpuesto::leerInvariante(u"0.16");

// Plans are exempt unless a test changes it, so the amount with tax and the one without are the
// same. giro counts only in fixed mode, and cuotas only in by-number mode.
typeGiros giros(const char* total, const char* minima, const char* inicial, qint32 modo, qint32 cuotas,
                const char* giro = "0") {
  typeGiros g;
  g.Exento = true;
  g.MontoTotal = m(total);
  g.CuotaInicialMinima = m(minima);
  g.CuotaInicial = m(inicial);
  g.ModoGiros = modo;
  g.NumeroCuotas = cuotas;
  g.MontoGiro = m(giro);
  g.FechaPrimeraCuota = QDate(2026, 1, 15);
  return g;
}

// Starts at 1 because Cuotas[0] is the down payment and not an instalment.
std::vector<Monto> montos(const typeGiros& g) {
  std::vector<Monto> v;
  for (size_t i = 1; i < g.Cuotas.size(); ++i) v.push_back(g.Cuotas[i].MontoCuotaMasImpuesto);
  return v;
}

std::vector<Monto> lista(std::initializer_list<const char*> l) {
  std::vector<Monto> v;
  for (const char* t : l) v.push_back(m(t));
  return v;
}

// Includes Cuotas[0], so the result can be compared with the whole total.
Monto suma(const typeGiros& g) {
  Monto s;
  for (const typeCuotaGiro& c : g.Cuotas) s += c.MontoCuotaMasImpuesto;
  return s;
}

constexpr qint32 N = typeGiros::kPorNumeroDeCuotas;
constexpr qint32 F = typeGiros::kGirosFijos;

TEST(CalculoGiros, TablaDePlanes) {
  const struct {
    const char* caso;
    typeGiros entrada;
    bool ok;
    const char* inicial;
    const char* restante;
    qint32 cuotas;
    // Left empty where the plan is refused, has no instalments or is too long to list; for an
    // accepted plan the count and the sum are still checked.
    std::vector<Monto> montos;
  } casos[] = {
      {"the minimum raises the down payment; four of 200", giros("1000", "200", "100", N, 4), true, "200", "800", 4,
       lista({"200", "200", "200", "200"})},
      {"100 in 3: instalments in cents, the last takes the odd cent, no fourth instalment",
       giros("100", "0", "0", N, 3), true, "0", "100", 3, lista({"33.33", "33.33", "33.34"})},
      {"200 in 3 rounded up: the last is smaller", giros("200", "0", "0", N, 3), true, "0", "200", 3,
       lista({"66.67", "66.67", "66.66"})},
      {"86 in 3: the amounts a prompt shows", giros("86", "0", "0", N, 3), true, "0", "86", 3,
       lista({"28.67", "28.67", "28.66"})},
      {"a remainder in ten-thousandths: the last keeps them", giros("28.9884", "0", "0", N, 2), true, "0",
       "28.9884", 2, lista({"14.49", "14.4984"})},
      {"1 in 60 rounded up would end early: rounded down, the count kept", giros("1", "0", "0", N, 60), true, "0",
       "1", 60, {}},
      {"a count of 0 is one instalment", giros("500", "0", "100", N, 0), true, "100", "400", 1, lista({"400"})},
      {"a negative count is one instalment", giros("500", "0", "100", N, -3), true, "100", "400", 1, lista({"400"})},
      {"one instalment takes the whole remainder", giros("99.99", "0", "9.99", N, 1), true, "9.99", "90", 1,
       lista({"90"})},
      {"fixed 300 on 1000: the last is the rest", giros("1000", "0", "0", F, 1, "300"), true, "0", "1000", 4,
       lista({"300", "300", "300", "100"})},
      {"fixed 28.6667 on 86 is the 28.67 its box shows; the last takes the rest",
       giros("116", "0", "30", F, 1, "28.6667"), true, "30", "86", 3, lista({"28.67", "28.67", "28.66"})},
      {"a fixed amount halfway between two cents goes to the even one", giros("0.37", "0", "0", F, 1, "0.125"), true,
       "0", "0.37", 4, lista({"0.12", "0.12", "0.12", "0.01"})},
      {"a fixed amount that rounds to nothing is refused", giros("10", "0", "0", F, 1, "0.004"), false, "0", "10", 1,
       {}},
      {"a fixed amount above the remainder is lowered to it", giros("1000", "0", "400", F, 1, "900"), true, "400",
       "600", 1, lista({"600"})},
      {"the whole total down: nothing left, no instalments", giros("1000", "0", "1000", N, 4), true, "1000", "0", 0,
       {}},
      {"a down payment within the currency's minimum takes the total", giros("1000", "0", "999.995", N, 4), true,
       "1000", "0", 0, {}},
      {"a down payment above the total is lowered to it", giros("1000", "0", "1500", N, 2), true, "1000", "0", 0,
       {}},
      {"a minimum above the total wins: remainder negative, no instalments", giros("100", "150", "50", N, 2), true,
       "150", "-50", 0, {}},
      {"a negative down payment counts as none", giros("100", "0", "-20", N, 2), true, "0", "100", 2,
       lista({"50", "50"})},
      {"fixed amount 0 is refused", giros("1000", "0", "0", F, 1, "0"), false, "0", "1000", 1, {}},
      {"a negative fixed amount is refused", giros("1000", "0", "0", F, 1, "-5"), false, "0", "1000", 1, {}},
      {"a count whose instalment would be 0 is refused", giros("0.02", "0", "0.01", N, 1000), false, "0.01", "0.01",
       1000, {}},
      {"more instalments than a plan takes are refused", giros("100000", "0", "0", N, 5000), false, "0", "100000",
       5000, {}},
      {"a tiny fixed amount on a large remainder is refused", giros("1000000", "0", "0", F, 1, "0.0001"), false, "0",
       "1000000", 1, {}},
      {"a large plan by number adds up exactly", giros("1000000000", "0", "0.01", N, 1200), true, "0.01",
       "999999999.99", 1200, {}},
  };
  // Two rows worked out. 100 in 3 gives 33.33 twice, 66.66, and the last takes 33.34. 1 in 60
  // gives 0.01667, which would round to 0.02, but 59 of those are 1.18, more than the total; it
  // goes down to 0.01 and the last takes 0.41.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Calcular writes its results into the plan, so it works on a copy.
    typeGiros g = c.entrada;
    const CalculoGiros::Resultado r = CalculoGiros::Calcular(g, TasaImpuesto(), kCentimo);
    EXPECT_EQ(r.ok(), c.ok) << r.motivo.toStdString();
    // Checked for refused plans too: the down payment and the remainder are already settled when
    // the instalments are refused. With 999.995 down on 1000 just 0.005 is left, less than a cent,
    // so the down payment becomes 1000.
    EXPECT_EQ(g.CuotaInicial, m(c.inicial));
    EXPECT_EQ(g.Restante, m(c.restante));
    // In fixed mode the count is a result: 300 on 1000 turns the 1 given into 4. A refused plan
    // keeps the count it came with.
    EXPECT_EQ(g.NumeroCuotas, c.cuotas);
    ASSERT_FALSE(g.Cuotas.empty());
    EXPECT_EQ(g.Cuotas[0].MontoCuotaMasImpuesto, g.CuotaInicial);
    EXPECT_EQ(g.Cuotas[0].FechaVencimiento, QDate(2026, 1, 15));
    if (!c.ok) {
      // Only the down payment entry may remain, so a refused plan cannot be mistaken for a usable
      // one.
      EXPECT_EQ(g.Cuotas.size(), 1u) << "a refused plan lists instalments";
      continue;
    }
    if (!c.montos.empty()) {
      EXPECT_EQ(montos(g), c.montos);
    }
    EXPECT_EQ(static_cast<qint32>(g.Cuotas.size()) - 1, g.NumeroCuotas);
    for (size_t i = 1; i < g.Cuotas.size(); ++i)
      EXPECT_GT(g.Cuotas[i].MontoCuotaMasImpuesto, Monto()) << "instalment " << i << " of nothing";
    // Whatever the rounding, the plan adds up to the total.
    if (g.Restante >= Monto()) {
      // The case left out is a minimum of 150 on a total of 100: the remainder is -50, there are
      // no instalments, and the down payment alone exceeds the total.
      EXPECT_EQ(suma(g), g.MontoTotal);
    }
  }
}

// 1000 in 7 with a minimum of 1 is 142.857, so 143; six of them are 858 and leave 142 for the
// last. Halves go to the even cent: 0.025 gives 0.02 and 0.005 gives 0, the amount for which
// Calcular refuses a plan. A single instalment is not rounded, so 28.9884 stays whole.
TEST(CalculoGiros, ElGiroPorNumeroEnLaMonedaConservaElNumeroDeCuotas) {
  const struct {
    const char* restante;
    qint32 cuotas;
    const char* minimo;
    const char* giro;
  } casos[] = {
      {"86", 3, "0.01", "28.67"},     {"100", 3, "0.01", "33.33"},   {"0.05", 2, "0.01", "0.02"},
      {"0.03", 2, "0.01", "0.02"},    {"0.01", 2, "0.01", "0"},      {"1", 60, "0.01", "0.01"},
      {"1000", 3, "1", "333"},        {"1000", 7, "1", "143"},       {"99.99", 1, "0.01", "99.99"},
      {"28.9884", 1, "0.01", "28.9884"},
  };
  for (const auto& c : casos) {
    const Monto g = CalculoGiros::GiroPorNumero(m(c.restante), c.cuotas, m(c.minimo));
    EXPECT_EQ(g, m(c.giro)) << c.restante << " in " << c.cuotas;
    // Every instalment but the last of that amount leaves the last one something.
    if (c.cuotas > 1 && g > Monto()) EXPECT_LT(g * (c.cuotas - 1), m(c.restante)) << c.restante;
  }
}

TEST(CalculoGiros, LasFechasSonMensualesYSeQuedanAlFinalDelMes) {
  typeGiros g = giros("400", "0", "0", N, 4);
  g.FechaPrimeraCuota = QDate(2027, 1, 31);
  ASSERT_TRUE(CalculoGiros::Calcular(g, TasaImpuesto(), kCentimo).ok());
  std::vector<QDate> fechas;
  // Five dates for four instalments: the first belongs to the down payment, and the first
  // instalment falls due a month later.
  for (const typeCuotaGiro& c : g.Cuotas) fechas.push_back(c.FechaVencimiento);
  // Each date comes from the previous one: once clamped at the 28th it stays.
  EXPECT_EQ(fechas, (std::vector<QDate>{QDate(2027, 1, 31), QDate(2027, 2, 28), QDate(2027, 3, 28),
                                        QDate(2027, 4, 28), QDate(2027, 5, 28)}));
  // In a leap year the clamp falls on the 29th and stays there. The same plan is computed again,
  // so its old dates must be replaced and not added to.
  g.FechaPrimeraCuota = QDate(2028, 1, 31);
  ASSERT_TRUE(CalculoGiros::Calcular(g, TasaImpuesto(), kCentimo).ok());
  EXPECT_EQ(g.Cuotas[1].FechaVencimiento, QDate(2028, 2, 29));
  EXPECT_EQ(g.Cuotas[2].FechaVencimiento, QDate(2028, 3, 29));
}

TEST(CalculoGiros, ElMontoSinImpuesto) {
  const struct {
    const char* caso;
    bool exento;
    const char* conImpuesto;
    const char* sinImpuesto;
  } casos[] = {
      {"exempt: the same amount", true, "116", "116"},
      {"taxable: divided by 1 plus the rate", false, "116", "100"},
      {"taxable, rounded half to even", false, "100", "86.2069"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // With the whole total paid down, the amount falls on Cuotas[0]; h below pays nothing down, so
    // it falls on the single instalment. Both must take the tax off in the same way.
    typeGiros g = giros(c.conImpuesto, "0", c.conImpuesto, N, 1);
    g.Exento = c.exento;
    // 116 / 1.16 is 100, and 100 / 1.16 is 86.20689..., kept as 86.2069. The amount without tax
    // keeps four decimals although the currency's minimum is a cent.
    ASSERT_TRUE(CalculoGiros::Calcular(g, kDieciseis, kCentimo).ok());
    EXPECT_EQ(g.Cuotas[0].MontoCuota, m(c.sinImpuesto));
    typeGiros h = giros(c.conImpuesto, "0", "0", N, 1);
    h.Exento = c.exento;
    ASSERT_TRUE(CalculoGiros::Calcular(h, kDieciseis, kCentimo).ok());
    ASSERT_EQ(h.Cuotas.size(), 2u);
    EXPECT_EQ(h.Cuotas[1].MontoCuota, m(c.sinImpuesto));
    EXPECT_EQ(h.Cuotas[1].MontoCuotaMasImpuesto, m(c.conImpuesto));
  }
}

TEST(CalculoGiros, ElPorcentajeDeLaCuotaInicial) {
  const struct {
    const char* total;
    const char* inicial;
    const char* porcentaje;
  } casos[] = {{"1000", "200", "20"}, {"0", "0", "0"}, {"300", "100", "33.3333"}, {"100", "150", "150"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    typeGiros g = giros(c.total, "0", c.inicial, N, 1);
    // Works on the plan as given, without Calcular before it, so 150 on 100 is 150 % and is not
    // lowered. 100 on 300 gives 33.3333, and a total of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(CalculoGiros::Porcentaje(g), m(c.porcentaje));
  }
}

// A plan computed again from its own result is the same plan: the window
// recomputes on every change and on saving.
TEST(CalculoGiros, RecalcularNoCambiaElPlan) {
  // Taken by value because Calcular changes the plan. The fixed plan comes back with a count of 4
  // and its 300 must still rule in the second run.
  for (typeGiros g : {giros("100", "0", "0", N, 3), giros("1000", "0", "0", F, 1, "300"),
                      giros("1000", "0", "1000", N, 4)}) {
    ASSERT_TRUE(CalculoGiros::Calcular(g, TasaImpuesto(), kCentimo).ok());
    typeGiros otra = g;
    // A plan paid in full comes back with a count of 0. The second run asks for one instalment and
    // must bring it to 0 again, since nothing remains to be paid.
    if (otra.NumeroCuotas == 0) otra.NumeroCuotas = 1;
    ASSERT_TRUE(CalculoGiros::Calcular(otra, TasaImpuesto(), kCentimo).ok());
    EXPECT_EQ(montos(otra), montos(g));
    EXPECT_EQ(otra.NumeroCuotas, g.NumeroCuotas);
  }
}

}  // namespace
