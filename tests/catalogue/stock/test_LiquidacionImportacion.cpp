// The working figures of an import: shipment, value at the official rate,
// customs settlement and agent's charges, as the import-cost window keeps them.
#include <gtest/gtest.h>

#include "stock/LiquidacionImportacion.h"

namespace {

using L = LiquidacionImportacion;

// The parse result is dereferenced unchecked, so each literal in the tables has to be a readable
// number with a point before the decimals.
Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
TasaImpuesto t(const char* texto) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(texto)); }

// Shared rates chosen for easy figures: a CIF of 1000 gives a customs value of 1000 x 1.5 = 1500,
// a tariff of 75 and two national rates of 7.5 each, 90 of import taxes in all.
typeDatosImportacion base() {
  typeDatosImportacion d;
  d.Liquidacion.Ext_FactorCambioDEF = t("1.5");
  d.Liquidacion.Imp_PctArancel = t("0.05");
  d.Liquidacion.Imp_PctNac = t("0.005");
  d.Liquidacion.Imp_PctNac2 = t("0.005");
  return d;
}

// With FOB figures, 800 + 100 + 40 + 60 give a CIF of 1000. The taxable base is 1500 + 75 + 7.5 +
// 7.5 = 1590, and 12 % of it is 190.8. The settlement total is not the sum of every tax: it takes
// the tariff, the VAT and one of the two equal 7.5 rates, 75 + 7.5 + 190.8 = 273.3.
TEST(LiquidacionImportacion, Liquidacion) {
  const struct {
    const char* caso;
    int modalidad;
    // The CIF figure is an input in modality 2 alone. In the rows for modalities 0 and 1 it starts
    // at zero and the shipment figures replace it.
    const char *fob, *flete, *seguro, *otros, *cif;
    const char* tasaClase;
    const char *cifEsperado, *valorAduana, *arancel, *tsa, *tss, *base, *iva, *total, *pctSeguro;
  } casos[] = {
      {"CIF typed", 2, "0", "0", "0", "0", "1000", "0.12", "1000", "1500", "75", "7.5", "7.5", "1590", "190.8",
       "273.3", "0"},
      {"FOB adds up", 0, "800", "100", "40", "60", "0", "0.12", "1000", "1500", "75", "7.5", "7.5", "1590", "190.8",
       "273.3", "0.05"},
      // Freight hidden by CFR still counts.
      {"CFR keeps freight", 1, "800", "100", "40", "60", "0", "0.12", "1000", "1500", "75", "7.5", "7.5", "1590",
       "190.8", "273.3", "0.05"},
      // CIF drops the shipment figures.
      {"CIF clears shipment", 2, "800", "100", "40", "60", "1000", "0", "1000", "1500", "75", "7.5", "7.5", "1590",
       "0", "82.5", "0"},
      {"class without rate", 2, "0", "0", "0", "0", "1000", "0", "1000", "1500", "75", "7.5", "7.5", "1590", "0",
       "82.5", "0"},
      // 1500.10: tariff 75.005 rounds half to even, treasury 7.5005 truncates.
      {"rounding", 2, "0", "0", "0", "0", "1000.0666", "0", "1000.0666", "1500.1", "75", "7.5", "7.5", "1590.1",
       "0", "82.5", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    typeDatosImportacion d = base();
    d.Liquidacion.Ext_CostoModalidad = c.modalidad;
    d.Liquidacion.Ext_CostoUnitarioFOB = m(c.fob);
    d.Liquidacion.Ext_CostoUnitarioFlete = m(c.flete);
    d.Liquidacion.Ext_CostoUnitarioSeguro = m(c.seguro);
    d.Liquidacion.Ext_CostoUnitarioOtros = m(c.otros);
    d.Liquidacion.Ext_CostoUnitario = m(c.cif);
    L l(d);
    // The class rate goes in before the recalculation, because the expected VAT and total depend
    // on it; a rate of 0 leaves the total at 75 + 7.5 = 82.5.
    l.establecerTasaLiquidacion(m(c.tasaClase));
    l.recalcular();
    EXPECT_EQ(l.valor(L::kCIF), m(c.cifEsperado));
    EXPECT_EQ(l.valor(L::kValorAduana), m(c.valorAduana));
    EXPECT_EQ(l.valor(L::kArancel), m(c.arancel));
    EXPECT_EQ(l.valor(L::kTasaTesoreria), m(c.tsa));
    EXPECT_EQ(l.valor(L::kTasaEnte), m(c.tss));
    EXPECT_EQ(l.valor(L::kBaseImponible), m(c.base));
    EXPECT_EQ(l.valor(L::kImpuestoLiquidacion), m(c.iva));
    EXPECT_EQ(l.valor(L::kTotalLiquidacion), m(c.total));
    // The insurance percentage is a fraction of the FOB cost, not of the CIF: 40 / 800 = 0.05. It
    // falls to 0 in modality 2, where both figures are cleared.
    EXPECT_EQ(l.datos().Liquidacion.Ext_PorcentajeSeguro, t(c.pctSeguro));
    if (c.modalidad == 2) {
      EXPECT_EQ(l.valor(L::kFOB), Monto());
      EXPECT_EQ(l.valor(L::kFlete), Monto());
      EXPECT_EQ(l.valor(L::kSeguro), Monto());
    }
    // Reimbursable taxes: the import taxes and the settlement's VAT.
    EXPECT_TRUE(l.datos().Agente.AACR_Activo);
    // Unlike the settlement total, this sum takes both national rates: 75 + 7.5 + 7.5 + 190.8 =
    // 280.8 against 273.3.
    EXPECT_EQ(l.datos().Agente.AACR_Calculados, m(c.arancel) + m(c.tsa) + m(c.tss) + m(c.iva));
  }
}

// The commission is taken on the customs value, 1 % of 1500 = 15, while the administrative
// expenses are taken on the import taxes. The subtotal adds the two fixed charges, 15 + 9 + 20 +
// 4.5 = 48.5, and the agent's own rate of 16 % on it gives 7.76.
TEST(LiquidacionImportacion, Agente) {
  typeDatosImportacion d = base();
  d.Liquidacion.Ext_CostoModalidad = 2;
  d.Liquidacion.Ext_CostoUnitario = m("1000");
  d.Agente.PctComisionAgenteAduanal = t("0.01");
  d.Agente.PctGastoAdmAgente = t("0.1");
  d.Agente.GastoTranspTerrestreAgente = m("20");
  d.Agente.OtrosGastosImponiblesAgente = m("4.5");
  L l(d);
  l.establecerTasaAgente(m("0.16"));
  l.recalcular();
  EXPECT_EQ(l.valor(L::kComisionServicios), m("15"));
  EXPECT_EQ(l.valor(L::kGastosAdministrativos), m("9"));  // 10 % of 90.00 of taxes
  EXPECT_EQ(l.valor(L::kSubTotalAgente), m("48.5"));
  EXPECT_EQ(l.valor(L::kImpuestoAgente), m("7.76"));
  EXPECT_EQ(l.valor(L::kTotalAgente), m("56.26"));
}

TEST(LiquidacionImportacion, FactorYPorcentajesConOchoDecimales) {
  // Every figure is the exact product of the eight-decimal factor or
  // fraction, rounded once (tariff, commission, expenses) or truncated
  // (the two national rates) to cents.
  typeDatosImportacion d;
  // The data start empty instead of from base(), so each rate in play is one of the long ones set
  // below.
  d.Liquidacion.Ext_CostoModalidad = L::kModalidadFOB;
  d.Liquidacion.Ext_CostoUnitarioFOB = m("800");
  d.Liquidacion.Ext_CostoUnitarioFlete = m("100");
  d.Liquidacion.Ext_CostoUnitarioSeguro = m("40.1234");
  d.Liquidacion.Ext_CostoUnitarioOtros = m("60");
  d.Liquidacion.Ext_FactorCambioDEF = t("36.12345678");
  d.Liquidacion.Imp_PctArancel = t("0.12345678");
  d.Liquidacion.Imp_PctNac = t("0.00512345");
  d.Liquidacion.Imp_PctNac2 = t("0.00499999");
  d.Agente.PctComisionAgenteAduanal = t("0.02345678");
  d.Agente.PctGastoAdmAgente = t("0.10000001");
  L l(d);
  l.recalcular();
  EXPECT_EQ(l.valor(L::kCIF), m("1000.1234"));
  EXPECT_EQ(l.valor(L::kValorAduana), m("36127.91"));  // 36127.9104...
  EXPECT_EQ(l.valor(L::kArancel), m("4460.24"));       // 4460.2358...
  // Rounding would give 185.10 here and 180.64 in the next line, so these two figures tell
  // truncation from rounding.
  EXPECT_EQ(l.valor(L::kTasaTesoreria), m("185.09"));  // 185.0995... truncated
  EXPECT_EQ(l.valor(L::kTasaEnte), m("180.63"));       // 180.6391... truncated
  EXPECT_EQ(l.valor(L::kComisionServicios), m("847.44"));
  // The expenses start from taxes already brought to cents: 4460.24 + 185.09 + 180.63 = 4825.96,
  // which times 0.10000001 is 482.596... and rounds up.
  EXPECT_EQ(l.valor(L::kGastosAdministrativos), m("482.60"));
  // 40.1234 / 800 is exactly 0.05015425, so no digit is lost at eight decimals.
  EXPECT_EQ(l.datos().Liquidacion.Ext_PorcentajeSeguro, t("0.05015425"));
  EXPECT_EQ(l.porcentaje(L::kArancel), t("0.12345678"));
  // A typed tariff gives its fraction of the customs value with eight decimals.
  EXPECT_TRUE(l.escribirMonto(L::kArancel, m("4000")));
  // 4000 / 36127.91 = 0.110717724..., cut to eight decimals. Multiplying back gives 3999.9998...,
  // which rounds to the typed 4000.00, so amount and percentage agree.
  EXPECT_EQ(l.porcentaje(L::kArancel), t("0.11071772"));
  EXPECT_EQ(l.valor(L::kArancel), m("4000"));
  // A percentage answered with four decimals is kept whole.
  EXPECT_EQ(L::fraccionDeRespuesta(m("12.3456")), t("0.123456"));
  // A step of one unit in the eighth decimal still counts as a new rate and is stored.
  EXPECT_TRUE(l.establecerTasaOficial(t("36.12345679")));
  EXPECT_EQ(l.datos().Liquidacion.Ext_FactorCambioDEF, t("36.12345679"));
}

// A typed amount is turned back into its row's percentage by dividing by that row's base: the
// customs value for tariff, national rates and commission (3 / 1500 = 0.002), the import taxes for
// administrative expenses (45 / 90 = 0.5). When the base is zero there is nothing to divide by, so
// the amount is refused.
TEST(LiquidacionImportacion, MontosEscritos) {
  const struct {
    const char* caso;
    int fila;
    const char* cif;  // 0: customs value zero
    const char* monto;
    bool aceptado;
    const char* pctEsperado;  // of the row's percentage, unchanged when refused
  } casos[] = {
      {"tariff from amount", L::kArancel, "1000", "150", true, "0.1"},
      {"treasury from amount", L::kTasaTesoreria, "1000", "15", true, "0.01"},
      {"tax authority from amount", L::kTasaEnte, "1000", "3", true, "0.002"},
      {"commission from amount", L::kComisionServicios, "1000", "30", true, "0.02"},
      {"admin from taxes", L::kGastosAdministrativos, "1000", "45", true, "0.5"},
      {"tariff over zero customs value", L::kArancel, "0", "150", false, "0.05"},
      {"treasury over zero customs value", L::kTasaTesoreria, "0", "15", false, "0.005"},
      {"admin over zero taxes", L::kGastosAdministrativos, "0", "45", false, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    typeDatosImportacion d = base();
    d.Liquidacion.Ext_CostoModalidad = 2;
    d.Liquidacion.Ext_CostoUnitario = m(c.cif);
    L l(d);
    l.recalcular();
    QString error;
    EXPECT_EQ(l.escribirMonto(c.fila, m(c.monto), &error), c.aceptado);
    EXPECT_EQ(l.porcentaje(c.fila), t(c.pctEsperado));
    // An error text comes with each refusal, and an accepted amount leaves the string empty.
    EXPECT_EQ(error.isEmpty(), c.aceptado);
  }
  // Result rows take nothing.
  typeDatosImportacion d = base();
  d.Liquidacion.Ext_CostoModalidad = 2;
  d.Liquidacion.Ext_CostoUnitario = m("1000");
  L l(d);
  l.recalcular();
  // Writing to a computed row returns true although the amount is dropped, so the return value
  // alone does not show that a figure changed.
  EXPECT_TRUE(l.escribirMonto(L::kValorAduana, m("9")));
  EXPECT_TRUE(l.escribirMonto(L::kTotalLiquidacion, m("9")));
  EXPECT_EQ(l.valor(L::kValorAduana), m("1500"));
  EXPECT_EQ(l.valor(L::kTotalLiquidacion), m("82.5"));
  // Typed shipment rows count at once.
  l.establecerModalidad(L::kModalidadFOB);
  // No explicit recalculation follows this write. The earlier CIF modality had cleared the other
  // shipment figures, so 200 becomes the whole CIF and 200 x 1.5 = 300 the customs value.
  EXPECT_TRUE(l.escribirMonto(L::kFOB, m("200")));
  EXPECT_EQ(l.valor(L::kCIF), m("200"));
  EXPECT_EQ(l.valor(L::kValorAduana), m("300"));
}

// The answer is a percentage divided by 100 and held between 0 and 1: 0.5 means half a percent,
// 150 stops at 1 and -5 at 0.
TEST(LiquidacionImportacion, RespuestaDePorcentaje) {
  const struct {
    const char* respuesta;
    const char* fraccion;
  } casos[] = {{"12", "0.12"}, {"0", "0"}, {"100", "1"}, {"150", "1"}, {"-5", "0"}, {"0.5", "0.005"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    EXPECT_EQ(L::fraccionDeRespuesta(m(c.respuesta)), t(c.fraccion));
  }
  L l(base());
  EXPECT_FALSE(l.establecerPorcentaje(L::kArancel, t("0.05")));  // same value: nothing to do
  EXPECT_TRUE(l.establecerPorcentaje(L::kArancel, t("0.1")));
  EXPECT_EQ(l.porcentaje(L::kArancel), t("0.1"));
  // The CIF row carries no percentage, so the call is refused.
  EXPECT_FALSE(l.establecerPorcentaje(L::kCIF, t("0.1")));
}

TEST(LiquidacionImportacion, TasaOficial) {
  L l(base());
  EXPECT_FALSE(l.establecerTasaOficial(TasaImpuesto()));
  EXPECT_FALSE(l.establecerTasaOficial(t("-1")));
  EXPECT_EQ(l.datos().Liquidacion.Ext_FactorCambioDEF, t("1.5"));
  EXPECT_TRUE(l.establecerTasaOficial(t("2")));
  EXPECT_EQ(l.datos().Liquidacion.Ext_FactorCambioDEF, t("2"));
}

// Modality 1 hides row 1, and modality 2 hides rows 0 to 3. Without a movement, rows 9 to 11 and
// those from 13 on are hidden too, while row 12 stays.
TEST(LiquidacionImportacion, FilasVisibles) {
  const struct {
    bool movimiento;
    int modalidad;
    const char* visibles;  // one character a row
  } casos[] = {
      {false, 0, "11111111100010000000"},
      {false, 1, "10111111100010000000"},
      {false, 2, "00001111100010000000"},
      {true, 0, "11111111111111111111"},
      {true, 2, "00001111111111111111"},
  };
  for (const auto& c : casos) {
    QString visto;
    // The string gets one character per row in index order, so adding, removing or moving a row
    // means changing the expected strings as well.
    for (int f = 0; f < L::kFilas; ++f) visto += L::filaVisible(f, c.movimiento, c.modalidad) ? u'1' : u'0';
    EXPECT_EQ(visto, QString::fromLatin1(c.visibles)) << c.movimiento << " " << c.modalidad;
  }
}

// Each national rate is defaulted on its own: a zero becomes 0.005, and a rate already set is kept
// even when the other one is missing. The form number is replaced by the one passed in.
TEST(LiquidacionImportacion, CabeceraParaCompra) {
  const struct {
    const char *nac, *nac2, *nacEsperado, *nac2Esperado;
  } casos[] = {
      {"0", "0", "0.005", "0.005"},
      {"0.01", "0", "0.01", "0.005"},
      {"0.02", "0.03", "0.02", "0.03"},
  };
  for (const auto& c : casos) {
    typeDatosImportacion d;
    d.NumeroPlanilla = QStringLiteral("1");
    d.Liquidacion.Imp_PctNac = t(c.nac);
    d.Liquidacion.Imp_PctNac2 = t(c.nac2);
    const typeDatosImportacion x = L::cabeceraParaCompra(d, QStringLiteral("4471"));
    EXPECT_EQ(x.NumeroPlanilla, "4471");
    EXPECT_EQ(x.Liquidacion.Imp_PctNac, t(c.nacEsperado));
    EXPECT_EQ(x.Liquidacion.Imp_PctNac2, t(c.nac2Esperado));
  }
}

}  // namespace
