// The company currency: tolerant comparisons, rounding, display and words
// with the currency of the company's row, and the reload on each engine.
#include <gtest/gtest.h>

#include <QLocale>

#include <ostream>
#include <stdexcept>

#include "PruebaCatalogo.h"
#include "entorno/RegionalVelmora.h"
#include "monedas/clsDatosMonedas.h"


namespace {

Monto M(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante)).value_or(Monto()); }

// A currency object on the rows of a fresh database, for a company whose
// currency the test chooses.
class DatosMonedasPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  }
  void TearDown() override {
    RegionalVelmora::restablecer();
    PruebaCatalogo::TearDown();
  }
  clsDatosMonedas monedas(const QString& codigo) {
    clsDatosMonedas m(&db_, QStringLiteral("#,##0.00"), [codigo] { return codigo; });
    m.RefrescarMonedaCompania();
    return m;
  }
};

TEST_P(DatosMonedasPrueba, ElRefrescoTomaLaFilaDeLaMonedaDeLaCompania) {
  sql(QStringLiteral("UPDATE Monedas SET Minimo = 0.05 WHERE idMoneda = 'VES'"));
  const clsDatosMonedas ves = monedas(QStringLiteral("ves"));
  // The code as stored (the current bolívar, a new database's local
  // currency), whatever case the company gave.
  EXPECT_EQ(ves.MonedaActual(), QStringLiteral("VES"));
  EXPECT_EQ(ves.Simbolo(), QStringLiteral("Bs"));
  EXPECT_EQ(ves.Minimo(), M("0.05"));
  EXPECT_EQ(ves.NumeroDecimales(), 2);
  EXPECT_EQ(ves.SimboloLetras(true), QStringLiteral("Bolívares"));
  EXPECT_EQ(ves.Formato(M("1234.5"), true), QStringLiteral("Bs 1.234,50"));
  EXPECT_EQ(ves.EnLetras(M("101")), QStringLiteral("CIENTO UN BOLÍVARES CON 00/100."));

  // No row: the company's code, no symbol, a tolerance of 0.01.
  const clsDatosMonedas sinFila = monedas(QStringLiteral("PAB"));
  EXPECT_EQ(sinFila.MonedaActual(), QStringLiteral("PAB"));
  EXPECT_TRUE(sinFila.Simbolo().isEmpty());
  EXPECT_EQ(sinFila.Minimo(), M("0.01"));
  EXPECT_EQ(sinFila.Formato(M("1234.5"), true), QStringLiteral(" 1.234,50"));
  EXPECT_EQ(sinFila.EnLetras(M("100")), QStringLiteral("CIEN  CON 00/100."));

  // A row without a symbol reads as an empty one.
  sql(QStringLiteral("UPDATE Monedas SET Simbolo = NULL WHERE idMoneda = 'DOP'"));
  const clsDatosMonedas dop = monedas(QStringLiteral("DOP"));
  EXPECT_TRUE(dop.Simbolo().isEmpty());
  EXPECT_EQ(dop.EnLetras(M("200000000")), QStringLiteral("DOSCIENTOS MILLONES DE PESOS CON 00/100."));
}

TEST_P(DatosMonedasPrueba, UnaMonedaNuevaTomaLaToleranciaPredeterminadaDeLaTabla) {
  sql(QStringLiteral("INSERT INTO Monedas (idMoneda, Simbolo) VALUES ('PAB', 'B/.')"));
  const clsDatosMonedas pab = monedas(QStringLiteral("PAB"));
  EXPECT_EQ(pab.Minimo(), M("0.01"));
  EXPECT_EQ(pab.Formato(M("-0.5"), true), QStringLiteral("B/. -0,50"));
}

TEST_P(DatosMonedasPrueba, SinConexionQuedaElCodigoDeLaCompania) {
  clsDatosMonedas m(nullptr, QStringLiteral("#,##0.00"), [] { return QStringLiteral("USD"); });
  // Before the first reload nothing is known and amounts round to units.
  EXPECT_TRUE(m.MonedaActual().isEmpty());
  EXPECT_EQ(m.Minimo(), Monto());
  EXPECT_EQ(m.NumeroDecimales(), 0);
  EXPECT_EQ(m.RedondearDecimales(M("2.5")), M("2"));
  m.RefrescarMonedaCompania();
  EXPECT_EQ(m.MonedaActual(), QStringLiteral("USD"));
  EXPECT_EQ(m.Minimo(), M("0.01"));
  EXPECT_EQ(m.RedondearDecimales(M("2.5")), M("2.5"));
}

VELMORA_EN_CADA_MOTOR(DatosMonedasPrueba);

// The rules alone, on a currency with the tolerance each case names.
class ReglasMonedas : public ::testing::Test {
 protected:
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela)); }
  void TearDown() override { RegionalVelmora::restablecer(); }
};

// A reloaded currency object without a database whose tolerance is the
// one the case names.
class MonedaConMinimo : public clsDatosMonedas {
 public:
  explicit MonedaConMinimo(const char* minimo) : clsDatosMonedas(nullptr, QStringLiteral("#,##0.00"), [] {
    return QStringLiteral("VEF");
  }) {
    RefrescarMonedaCompania();
    minimoDePrueba_ = M(minimo);
  }
  Monto Minimo() const override { return minimoDePrueba_; }

 private:
  Monto minimoDePrueba_;
};

TEST_F(ReglasMonedas, ComparacionesTolerantes) {
  enum Op { Igual, MenorIgual, MayorIgual };
  struct Caso { Op op; const char* t; const char* a; const char* b; bool igualar; bool esperado; const char* queda; };
  const Caso casos[] = {
      // Strictly below the tolerance is equal; a difference of exactly it is not.
      {Igual, "0.01", "10.0099", "10.00", false, true, "10.0099"},
      {Igual, "0.01", "10.0099", "10.00", true, true, "10.00"},
      {Igual, "0.01", "10.01", "10.00", true, false, "10.01"},
      {Igual, "0.01", "9.9901", "10.00", true, true, "10.00"},
      // A tolerance of 0: only the very same amount.
      {Igual, "0", "5", "5", true, true, "5"},
      {Igual, "0", "5.0001", "5", true, false, "5.0001"},
      // Just below takes the other amount whatever the flag.
      {MenorIgual, "0.01", "9.995", "10.00", false, true, "10.00"},
      {MenorIgual, "0.01", "9.99", "10.00", false, true, "9.99"},
      {MenorIgual, "0.01", "10.005", "10.00", false, true, "10.005"},
      {MenorIgual, "0.01", "10.005", "10.00", true, true, "10.00"},
      {MenorIgual, "0.01", "10.02", "10.00", true, false, "10.02"},
      {MenorIgual, "0", "5", "5", false, true, "5"},
      {MenorIgual, "0", "5.0001", "5", false, false, "5.0001"},
      {MenorIgual, "0", "4.9999", "5", false, true, "4.9999"},
      // The mirror.
      {MayorIgual, "0.01", "10.005", "10.00", false, true, "10.00"},
      {MayorIgual, "0.01", "10.02", "10.00", false, true, "10.02"},
      {MayorIgual, "0.01", "9.995", "10.00", false, true, "9.995"},
      {MayorIgual, "0.01", "9.995", "10.00", true, true, "10.00"},
      {MayorIgual, "0.01", "9.98", "10.00", true, false, "9.98"},
      {MayorIgual, "0", "5", "5", false, true, "5"},
  };
  for (const auto& c : casos) {
    const MonedaConMinimo m(c.t);
    Monto a = M(c.a);
    bool r = false;
    switch (c.op) {
      case Igual: r = m.IgualMonto(a, M(c.b), c.igualar); break;
      case MenorIgual: r = m.MenorIgualMonto(a, M(c.b), c.igualar); break;
      case MayorIgual: r = m.MayorIgualMonto(a, M(c.b), c.igualar); break;
    }
    EXPECT_EQ(r, c.esperado) << c.op << " " << c.a << " " << c.b << " T " << c.t;
    EXPECT_EQ(a, M(c.queda)) << c.op << " " << c.a << " " << c.b << " T " << c.t;
  }
}

TEST_F(ReglasMonedas, UnDesbordeNoCambiaNada) {
  const MonedaConMinimo m("0.01");
  Monto a = Monto::maximo();
  EXPECT_THROW(m.IgualMonto(a, Monto::minimo(), true), std::overflow_error);
  EXPECT_THROW(m.MenorIgualMonto(a, -Monto::maximo(), true), std::overflow_error);
  EXPECT_EQ(a, Monto::maximo());
}

TEST_F(ReglasMonedas, RedondeoAlParYFormatoLejosDelCero) {
  const MonedaConMinimo m("0.01");
  struct Caso { const char* valor; const char* redondeado; };
  const Caso casos[] = {{"1.2350", "1.24"}, {"1.2450", "1.24"}, {"-1.2350", "-1.24"}, {"1.2351", "1.24"},
                        {"1.2349", "1.23"}, {"2.005", "2.00"},  {"2.015", "2.02"},   {"1.995", "2.00"}};
  for (const auto& c : casos) EXPECT_EQ(m.RedondearDecimales(M(c.valor)), M(c.redondeado)) << c.valor;

  struct Vista { const char* valor; bool simbolo; const char* texto; };
  const Vista vistas[] = {{"1234.5", false, "1.234,50"},     {"0", true, " 0,00"},
                          {"2.005", false, "2,01"},          {"-2.005", false, "-2,01"},
                          {"1234567.891", false, "1.234.567,89"}};
  for (const auto& v : vistas) EXPECT_EQ(m.Formato(M(v.valor), v.simbolo), QString::fromUtf8(v.texto)) << v.valor;
}

}  // namespace
