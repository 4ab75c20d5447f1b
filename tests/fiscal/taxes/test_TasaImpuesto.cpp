#include <gtest/gtest.h>

#include <QLocale>

#include "taxes/TasaImpuesto.h"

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

}  // namespace
