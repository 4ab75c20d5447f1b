// The amounts of a purchase with tax: bases typed or derived from a typed
// tax, the printed base roundings, the captions of each rate class and the
// totals handed to posting.
#include <gtest/gtest.h>

#include <QLocale>

#include "compras/TotalizacionCompra.h"
#include "entorno/RegionalVelmora.h"
#include "clsDB.h"
#include "taxes/clsImpuesto.h"

namespace {

// Checks TotalizacionCompra first through its static division of tax by rate, then as a block that
// works on a clsImpuesto. Amounts enter through montos() and the Teclear calls, where the typed
// flag must be set before the call; an optional printed rounding follows, and
// ActualizarTotalizacion brings the totals up to date. The results are read back as amounts, as
// localized captions, and as totals or roundings whose sign depends on the credit note argument.
// Saved purchases take their figures from the engine instead of from typing.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

FilaImpuesto fila(const char* id, const char* siglas, const char* tasa, qint32 clase) {
  FilaImpuesto f;
  f.idImpuesto = QString::fromLatin1(id);
  f.siglas = QString::fromLatin1(siglas);
  f.alicuota = T(tasa);
  f.indiceClase = clase;
  return f;
}

// ---- tax over rate ----

struct CasoBase {
  const char* impuesto;
  const char* alicuota;
  const char* base;  // nullptr: out of range
};

class BaseDesdeImpuesto : public ::testing::TestWithParam<CasoBase> {};

// The amounts are compared exactly, at four decimals, so a last digit rounded the wrong way fails
// the case.
TEST_P(BaseDesdeImpuesto, ExactaYALaParMasCercana) {
  const CasoBase& c = GetParam();
  const auto b = TotalizacionCompra::BaseDesdeImpuesto(M(c.impuesto), T(c.alicuota));
  if (c.base == nullptr) {
    EXPECT_FALSE(b.has_value());
  } else {
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(*b, M(c.base)) << b->toString().toStdString();
  }
}

// 16.01 / 0.16 = 100.0625, and a negative tax gives the same positive base. A zero rate yields 0
// instead of a division. The ties are 0.0001 / 0.08 = 0.00125, which goes to 0.0012, and 0.0003 /
// 0.08 = 0.00375, which goes to 0.0038. The last quotient, 9e22, does not fit and must come back
// as an empty optional.
INSTANTIATE_TEST_SUITE_P(
    Casos, BaseDesdeImpuesto,
    ::testing::Values(CasoBase{"16.01", "0.16", "100.0625"}, CasoBase{"-16.01", "0.16", "100.0625"},
                      CasoBase{"16.01", "0", "0"}, CasoBase{"1", "0.125", "8"},
                      // Ties go to the even digit; a double quotient gets these wrong.
                      CasoBase{"0.0001", "0.08", "0.0012"}, CasoBase{"0.0003", "0.08", "0.0038"},
                      // A rate with all eight decimals.
                      CasoBase{"12.3456", "0.12345678", "99.9994"}, CasoBase{"7.7777", "0.07", "111.11"},
                      CasoBase{"900000000000000", "0.00000001", nullptr}));

// ---- the block ----

class Totalizacion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(motor.Inicializar({fila("IVA_16.0", "IVA", "0.16", 0), fila("IVA_08.0", "IVA", "0.08", 1),
                                   fila("IVA_12.5", "IVA", "0.125", 2), fila("N/A", "IVA", "0", -1)}));
    // The expected captions and amounts are written with a decimal comma and a thousands point, so
    // the locale is fixed here rather than taken from the machine.
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  }
  // The locale is set through a static call and outlives the fixture, so it is put back for the
  // tests that run later.
  void TearDown() override { RegionalVelmora::restablecer(); }

  // Types a tax into class c as the window does: the typed flag first.
  void teclearImpuesto(int c, const char* impuesto) {
    t.montos().ImpuestoTecleado[c] = true;
    ASSERT_TRUE(t.TeclearImpuesto(c, M(impuesto)));
  }
  void teclearBase(int c, const char* base) {
    t.montos().BaseTecleada[c] = true;
    ASSERT_TRUE(t.TeclearBase(c, M(base)));
  }

  // The engine must be declared before the block, which is constructed from it. SetUp loads the
  // rates only after both exist, so the block relies on seeing later changes to this same engine.
  clsImpuesto motor;
  TotalizacionCompra t{motor, true};
};

TEST_F(Totalizacion, ImpuestoTecleadoConRedondeoImpreso) {
  teclearImpuesto(0, "16.01");
  EXPECT_EQ(t.montos().BaseDeClase[0], M("100.0625"));
  EXPECT_EQ(t.AplicarRedondeo(0, M("100.06")), TotalizacionCompra::Redondeo::Aceptado);
  ASSERT_TRUE(t.ActualizarTotalizacion(true));
  const MontosCompra& m = t.montos();
  EXPECT_EQ(m.RedondeoDeClase[0], M("-0.0025"));
  // Base and rounding are kept apart: the base stays at the computed 100.0625, and only the sum of
  // both is the printed figure.
  EXPECT_EQ(m.BaseDeClase[0] + m.RedondeoDeClase[0], M("100.06"));
  EXPECT_EQ(m.ImpuestoDeClase[0], M("16.01"));
  EXPECT_EQ(m.TotalDeCompra, M("116.07"));

  const TotalesCompra f = t.TotalesConImpuesto(false);
  EXPECT_EQ(f.subtotal, M("100.06"));
  EXPECT_EQ(f.impuesto, M("16.01"));
  EXPECT_EQ(f.total, M("116.07"));

  // The same block gives both signs: the argument turns the totals negative for a credit note,
  // while the stored amounts stay positive.
  const TotalesCompra nc = t.TotalesConImpuesto(true);
  EXPECT_EQ(nc.subtotal, M("-100.06"));
  EXPECT_EQ(nc.impuesto, M("-16.01"));
  EXPECT_EQ(nc.total, M("-116.07"));
}

struct CasoRedondeo {
  const char* impresa;  // nullptr: the prompt was cancelled
  TotalizacionCompra::Redondeo resultado;
  const char* redondeo;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one Totalizacion already has.
class RedondeoImpreso : public Totalizacion, public ::testing::WithParamInterface<CasoRedondeo> {};

TEST_P(RedondeoImpreso, SoloDiferenciasDeDecimales) {
  const CasoRedondeo& c = GetParam();
  teclearBase(0, "100");
  t.montos().RedondeoDeClase[0] = M("0.01");  // a previous answer is dropped
  const std::optional<Monto> impresa = c.impresa ? std::optional<Monto>(M(c.impresa)) : std::nullopt;
  // A refused and a cancelled answer both end at 0 and not at the 0.01 set above, so the result
  // alone tells them apart.
  EXPECT_EQ(t.AplicarRedondeo(0, impresa), c.resultado);
  EXPECT_EQ(t.montos().RedondeoDeClase[0], M(c.redondeo));
}

INSTANTIATE_TEST_SUITE_P(Casos, RedondeoImpreso,
                         ::testing::Values(CasoRedondeo{"100.04", TotalizacionCompra::Redondeo::Aceptado, "0.04"},
                                           CasoRedondeo{"99.96", TotalizacionCompra::Redondeo::Aceptado, "-0.04"},
                                           CasoRedondeo{"100.0401", TotalizacionCompra::Redondeo::MuyAlto, "0"},
                                           CasoRedondeo{nullptr, TotalizacionCompra::Redondeo::Cancelado, "0"}));

// The -0.0025 belonged to the base of 100.0625. Once 200 is typed it must go, or it would shift a
// base it was never meant for; the tax is worked out again as 200 * 0.16 = 32.
TEST_F(Totalizacion, BaseTecleadaBorraElRedondeoDeSuClase) {
  teclearImpuesto(0, "16.01");
  ASSERT_EQ(t.AplicarRedondeo(0, M("100.06")), TotalizacionCompra::Redondeo::Aceptado);
  teclearBase(0, "200");
  EXPECT_EQ(t.montos().RedondeoDeClase[0], Monto());
  EXPECT_EQ(t.montos().BaseDeClase[0], M("200"));
  EXPECT_EQ(t.montos().ImpuestoDeClase[0], M("32"));
}

TEST_F(Totalizacion, NegativosSeTomanPositivosYSinTeclearNoSeCalcula) {
  teclearBase(1, "-50");
  t.montos().ExentoTecleado = true;
  ASSERT_TRUE(t.TeclearExento(M("-50")));
  EXPECT_EQ(t.montos().BaseDeClase[1], M("50"));
  EXPECT_EQ(t.montos().ImpuestoDeClase[1], M("4"));
  EXPECT_EQ(t.montos().ExentoDeCompra, M("50"));
  // 50 + 4 + 50: the exempt amount enters the total without tax.
  EXPECT_EQ(t.montos().TotalDeCompra, M("104"));
  // Leaving a box not typed into changes nothing.
  EXPECT_FALSE(t.TeclearBase(1, M("70")));
  // The base flag of class 1 was set by teclearBase above, so the refusal of the second base shows
  // that a successful entry uses the flag up. It has to be set again before each entry. The tax
  // flag of this class was never set.
  EXPECT_FALSE(t.TeclearImpuesto(1, M("70")));
  EXPECT_EQ(t.montos().BaseDeClase[1], M("50"));
}

TEST_F(Totalizacion, UnaCompraGuardadaNoTomaLoTecleado) {
  clsImpuesto otro;
  ASSERT_TRUE(otro.Inicializar({fila("IVA_16.0", "IVA", "0.16", 0)}));
  TotalizacionCompra guardada(otro, false);
  // The flag is set on purpose, so the refusal below can only come from the block being a saved
  // one.
  guardada.montos().BaseTecleada[0] = true;
  EXPECT_FALSE(guardada.TeclearBase(0, M("10")));
  EXPECT_EQ(guardada.montos().BaseDeClase[0], Monto());
}

TEST_F(Totalizacion, UnaCompraGuardadaMuestraSusRedondeos) {
  // The stored figures go into the engine first, and ActualizarTotalizacion then copies them into
  // the block; nothing is typed.
  ASSERT_TRUE(motor.EstablecerTotalesGuardados(QStringLiteral("IVA_16.0"), T("0.16"), M("100.0625"), M("0"), M("16.01"),
                                               M("-0.0025"), M("0"), M("0")));
  ASSERT_TRUE(motor.EstablecerTotalesGuardados(QStringLiteral("IVA_08.0"), T("0.08"), M("50"), M("0"), M("4"), M("0"),
                                               M("0"), M("0")));
  TotalizacionCompra guardada(motor, false);
  ASSERT_TRUE(guardada.ActualizarTotalizacion(false));
  const MontosCompra& m = guardada.montos();
  EXPECT_EQ(m.BaseDeClase[0], M("100.0625"));
  EXPECT_EQ(m.RedondeoDeClase[0], M("-0.0025"));
  EXPECT_EQ(m.RedondeoDeClase[1], Monto());
  EXPECT_EQ(m.ImpuestoDeClase[1], M("4"));
  // 100.0625 - 0.0025 + 16.01 + 50 + 4, so the stored rounding counts in the total.
  EXPECT_EQ(m.TotalDeCompra, M("170.07"));
  // Only the class with a rounding would be written again.
  ASSERT_EQ(guardada.RedondeosAGuardar(false).size(), 1u);
}

TEST_F(Totalizacion, TitulosDeCadaClaseDelMotorDeLaVentana) {
  clsImpuesto itbis;
  ASSERT_TRUE(itbis.Inicializar({fila("ITBIS_18", "ITBIS", "0.18", 0), fila("ITBIS_12.5", "ITBIS", "0.125", 1)}));
  // The captions must follow the engine handed in here, not the fixture's, which holds IVA rates
  // at the same time. They are read after a refresh, and the rate is shown as a percentage without
  // trailing zeros: 0.18 gives 18% and 0.125 gives 12,5%.
  TotalizacionCompra v(itbis, true);
  ASSERT_TRUE(v.ActualizarTotalizacion(false));
  EXPECT_EQ(v.TextoBase(0), QStringLiteral("Base Imponible Alicuota 18%:"));
  EXPECT_EQ(v.TextoImpuesto(0), QStringLiteral("ITBIS 18%:"));
  EXPECT_EQ(v.TextoBase(1), QStringLiteral("Base Imponible Alicuota 12,5%:"));
  EXPECT_EQ(v.TextoImpuesto(1), QStringLiteral("ITBIS 12,5%:"));
  EXPECT_TRUE(v.TextoRetenido(0).isEmpty());
}

TEST_F(Totalizacion, NetoDelDescuento) {
  teclearBase(0, "100");
  // Without a discount the caption is empty, not a repeat of the total.
  EXPECT_TRUE(t.TextoNetoDescuento().isEmpty());
  t.montos().DescuentoDeCompra = M("16");
  // Money with two decimals, as the amount boxes show it.
  EXPECT_EQ(t.TextoNetoDescuento(), QStringLiteral("100,00"));
  EXPECT_EQ(t.TotalesConImpuesto(true).descuento, M("-16"));
  teclearBase(0, "1000");
  t.montos().DescuentoDeCompra = M("80.5");
  // The tax counts in the net: 1000 + 160 - 80.5 = 1079.50.
  EXPECT_EQ(t.TextoNetoDescuento(), QStringLiteral("1.079,50"));
}

TEST_F(Totalizacion, RedondeosPorClaseConElSignoDeLaNota) {
  teclearImpuesto(0, "16.01");
  ASSERT_EQ(t.AplicarRedondeo(0, M("100.06")), TotalizacionCompra::Redondeo::Aceptado);
  teclearBase(2, "10");
  ASSERT_TRUE(t.ActualizarTotalizacion(true));

  // An entry carries the target base, which is base plus rounding, not the difference: 100.0625 -
  // 0.0025 = 100.06, negated for a credit note.
  const auto r = t.RedondeosAGuardar(true);
  ASSERT_EQ(r.size(), 1u);  // class 2 has no rounding
  EXPECT_EQ(r[0].clase, 0);
  EXPECT_EQ(r[0].idImpuesto, QStringLiteral("IVA_16.0"));
  EXPECT_EQ(r[0].baseObjetivo, M("-100.06"));
  EXPECT_EQ(t.RedondeosAGuardar(false)[0].baseObjetivo, M("100.06"));
}

TEST_F(Totalizacion, DesmarcarLaRetencionVaciaLoRetenido) {
  // The scheme goes to the engine, and the block picks it up from there. It lists classes 0 and 1
  // but not the 12.5 % tax of class 2.
  motor.AplicarEsquemaRetencion(QStringLiteral("R75"), {{QStringLiteral("IVA_16.0"), T("0.75")},
                                                         {QStringLiteral("IVA_08.0"), T("0.75")}});
  teclearBase(0, "100");
  teclearBase(1, "50");
  EXPECT_TRUE(t.SujetoARetencion());
  // 100 * 0.16 * 0.75 = 12, and for class 1 50 * 0.08 * 0.75 = 3.
  EXPECT_EQ(t.TextoRetenido(0), QStringLiteral("Ret: ") + M("12").aTextoLocal(RegionalVelmora::locale()));
  EXPECT_EQ(t.TextoRetenido(1), QStringLiteral("Ret: ") + M("3").aTextoLocal(RegionalVelmora::locale()));
  EXPECT_TRUE(t.TextoRetenido(2).isEmpty());

  clsDB sinUso;  // unchecking looks nothing up
  ASSERT_TRUE(t.MarcarRetencionIVA(sinUso, QStringLiteral("P1"), false));
  EXPECT_FALSE(t.SujetoARetencion());
  for (int c = 0; c < MontosCompra::kClases; ++c) EXPECT_TRUE(t.TextoRetenido(c).isEmpty()) << c;
  // The withheld VAT never entered the total.
  EXPECT_EQ(t.montos().TotalDeCompra, M("170"));
}

TEST_F(Totalizacion, TituloDeLaRetencion) {
  EXPECT_EQ(TotalizacionCompra::TextoSujetoARetencion(motor), QStringLiteral("Sujeto a retención de IVA"));
}

// An expense takes its total as it was set, with no class bases behind it: subtotal and total are
// the same amount, and tax and discount stay at zero.
TEST_F(Totalizacion, GastoSinImpuesto) {
  t.montos().TotalDeCompra = M("250.5");
  const TotalesCompra g = t.TotalesGasto();
  EXPECT_EQ(g.subtotal, M("250.5"));
  EXPECT_EQ(g.total, M("250.5"));
  EXPECT_EQ(g.impuesto, Monto());
  EXPECT_EQ(g.descuento, Monto());
}

}  // namespace
