#include <gtest/gtest.h>

#include <QLocale>

#include "numeros/TasaImpuesto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

TEST(TasaImpuesto, PorcentajesImpresosYLeidos) {
  const QLocale ve(QLocale::Spanish, QLocale::Venezuela);
  struct Caso {
    const char* tasa;
    const char* impreso;
  };
  for (const Caso& c : {Caso{"0.16", "16"}, Caso{"0.125", "12,5"}, Caso{"0", "0"}, Caso{"0.12345678", "12,345678"},
                        Caso{"1", "100"}}) {
    SCOPED_TRACE(c.tasa);
    EXPECT_EQ(T(c.tasa).textoPorcentaje(ve), QString::fromUtf8(c.impreso));
    EXPECT_EQ(TasaImpuesto::leerPorcentaje(QString::fromUtf8(c.impreso), ve), T(c.tasa));
  }
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(u" 16 %", ve), T("0.16"));
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(u"16%", ve), T("0.16"));
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(u"1x", ve), std::nullopt);
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(u"", ve), std::nullopt);
}

TEST(TasaImpuesto, OchoDecimalesExactosDesdeLaColumna) {
  EXPECT_EQ(T("0.12345678").cienMillonesimas(), 12345678);
  // A ninth decimal rounds half to even.
  EXPECT_EQ(T("0.000000025").cienMillonesimas(), 2);
  EXPECT_EQ(T("0.000000035").cienMillonesimas(), 4);
  EXPECT_EQ(TasaImpuesto::desdeVariant(QVariant(QStringLiteral("0.16000000"))), T("0.16"));
  EXPECT_EQ(TasaImpuesto::desdeVariant(QVariant(0.125)), T("0.125"));
  EXPECT_EQ(TasaImpuesto::desdeVariant(QVariant(1)), T("1"));
  EXPECT_EQ(TasaImpuesto::desdeVariant(QVariant()), std::nullopt);
  EXPECT_EQ(T("0.125").toString(), QStringLiteral("0.125"));
}

TEST(TasaImpuesto, ImpuestoExactoRedondeoAlPar) {
  struct Caso {
    const char* monto;
    const char* tasa;
    const char* impuesto;
  };
  for (const Caso& c : {
           Caso{"30", "0.12", "3.6"},
           Caso{"0.0625", "0.16", "0.01"},        // 0.01 exact
           Caso{"0.0125", "0.5", "0.0062"},       // 0.00625 -> even 2
           Caso{"0.0375", "0.5", "0.0188"},       // 0.01875 -> even 8
           Caso{"0.0001", "0.5", "0"},            // 0.00005 -> even 0
           Caso{"0.0003", "0.5", "0.0002"},       // 0.00015 -> even 2
           Caso{"-0.0125", "0.5", "-0.0062"},     // sign kept
           Caso{"100", "0.12345678", "12.3457"},  // eight decimals of rate count
           Caso{"1", "0.00005", "0.0000"},        // tie at 0.00005 -> 0
           Caso{"3", "0.00005", "0.0002"},        // 0.00015 -> 0.0002
       }) {
    SCOPED_TRACE(std::string(c.monto) + " x " + c.tasa);
    EXPECT_EQ(T(c.tasa).aplicar(M(c.monto)), M(c.impuesto));
  }
  EXPECT_EQ(T("2").aplicar(Monto::maximo()), std::nullopt);
}

// The price engine adds and takes out the tax with the exact rate: the
// figures equal the four-decimal ones for a rate money can hold and keep
// the eight decimals otherwise.
TEST(TasaImpuesto, PrecioConYSinImpuesto) {
  struct Caso {
    const char* tasa;
    const char* neto;
    const char* conImpuesto;  // neto with the tax added
    const char* deVuelta;     // conImpuesto without the tax
  };
  for (const Caso& c : {
           Caso{"0.16", "100", "116", "100"},
           Caso{"0.16", "0.0001", "0.0001", "0.0001"},       // 0.000016 of tax rounds to 0
           Caso{"0.125", "10.0001", "11.2501", "10.0001"},   // 1.2500125 -> 1.25
           Caso{"0.12345678", "100", "112.3457", "100"},     // eighth decimal counts
           Caso{"0.16", "-50", "-58", "-50"},
           Caso{"0", "7.5", "7.5", "7.5"},
       }) {
    SCOPED_TRACE(std::string(c.tasa) + " / " + c.neto);
    EXPECT_EQ(T(c.tasa).conImpuesto(M(c.neto)), M(c.conImpuesto));
    EXPECT_EQ(T(c.tasa).sinImpuesto(M(c.conImpuesto)), M(c.deVuelta));
  }
  // 116.01 / 1.16 = 100.00862068...; 0.0025 / 1.25 = 0.002 exactly; a tie
  // 0.00025 / 1.25... goes to the even digit.
  EXPECT_EQ(T("0.16").sinImpuesto(M("116.01")), M("100.0086"));
  EXPECT_EQ(T("0.25").sinImpuesto(M("0.0025")), M("0.002"));
  EXPECT_EQ(T("1").sinImpuesto(M("0.0001")), M("0"));   // 0.00005 -> even 0
  EXPECT_EQ(T("1").sinImpuesto(M("0.0003")), M("0.0002"));  // 0.00015 -> even 2
  EXPECT_EQ(T("-1").sinImpuesto(M("1")), std::nullopt);
  EXPECT_EQ(T("0.16").conImpuesto(Monto::maximo()), std::nullopt);
  // Money keeps four decimals of the rate, half to even.
  EXPECT_EQ(T("0.12345678").aMonto(), M("0.1235"));
  EXPECT_EQ(T("0.00005").aMonto(), M("0"));
  EXPECT_EQ(T("0.00015").aMonto(), M("0.0002"));
  EXPECT_EQ(T("0.125").aMonto(), M("0.125"));
}

TEST(TasaImpuesto, ProductoRedondeadoUnaSolaVezOTruncado) {
  struct Caso {
    const char* monto;
    const char* tasa;
    int decimales;
    const char* redondeado;
    const char* truncado;
  };
  for (const Caso& c : {
           // 75.01495 exactly: one rounding to cents gives 75.01 (rounding first to
           // four decimals would give 75.0150 and then 75.02).
           Caso{"1500.299", "0.05", 2, "75.01", "75.01"},
           Caso{"1500.10", "0.05", 2, "75.00", "75.00"},       // 75.005, half to even
           Caso{"1500.10", "0.005", 2, "7.50", "7.50"},        // 7.5005
           Caso{"1500", "0.00499999", 2, "7.50", "7.49"},      // 7.499985
           Caso{"1000", "36.12345678", 4, "36123.4568", "36123.4567"},
           Caso{"-1500", "0.00499999", 2, "-7.50", "-7.49"},
           Caso{"2.5", "1", 0, "2", "2"},
       }) {
    SCOPED_TRACE(std::string(c.monto) + " x " + c.tasa);
    EXPECT_EQ(T(c.tasa).aplicar(M(c.monto), c.decimales), M(c.redondeado));
    EXPECT_EQ(T(c.tasa).aplicarTruncado(M(c.monto), c.decimales), M(c.truncado));
  }
  EXPECT_EQ(T("0.1").aplicar(M("1"), 5), std::nullopt);
  EXPECT_EQ(T("0.1").aplicarTruncado(M("1"), -1), std::nullopt);
}

TEST(TasaImpuesto, FraccionYCocienteConOchoDecimales) {
  EXPECT_EQ(TasaImpuesto::fraccion(M("185.1852"), M("1500")), T("0.1234568"));
  EXPECT_EQ(TasaImpuesto::fraccion(M("1"), M("3")), T("0.33333333"));
  EXPECT_EQ(TasaImpuesto::fraccion(M("2"), M("3")), T("0.66666667"));
  EXPECT_EQ(TasaImpuesto::fraccion(M("-1"), M("-8")), T("0.125"));
  EXPECT_EQ(TasaImpuesto::fraccion(M("1"), M("0")), std::nullopt);
  EXPECT_EQ(T("36.12345678").dividir(M("36123.4568")), M("1000"));
  EXPECT_EQ(T("3").dividir(M("1")), M("0.3333"));
  EXPECT_EQ(T("0").dividir(M("1")), std::nullopt);
  EXPECT_EQ(TasaImpuesto::desdeEntero(2), T("2"));
  // What goes into a column reads back with every decimal.
  EXPECT_EQ(TasaImpuesto::desdeVariant(T("36.12345678").aVariant()), T("36.12345678"));
  EXPECT_EQ(T("0.12345679").aVariant().toString(), QStringLiteral("0.12345679"));
}

}  // namespace
