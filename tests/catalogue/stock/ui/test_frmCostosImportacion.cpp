// The import-cost window: typed amounts and percentages reach the record,
// refused amounts say why, the checks before saving, and what the opener
// reads back after saving or cancelling.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "PaisDePrueba.h"
#include "ui/CamposFormulario.h"
#include "stock/ui/frmCostosImportacion.h"

namespace {

using L = LiquidacionImportacion;

// The text uses a point for decimals, as in "1.5". The result is dereferenced unchecked, so the
// literal must be one that parses.
Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Runs the window without a database: rates, agents and the percentage prompt come from entorno(),
// and the balloon hook stores what the window complains about. The tests then read balloon, boxes
// and answers directly.
class CostosImportacionVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook is global and the lambda holds this fixture, so it must be installed for each test
    // and removed in TearDown. Left in place, it would write into a destroyed fixture.
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      globoCaja_ = caja;
      globo_ = texto;
    });
  }
  void TearDown() override { CamposFormulario::establecerGlobo({}); }

  EntornoCostosImportacion entorno() {
    EntornoCostosImportacion e;
    e.monedasExtranjeras = [] { return QStringList{"EUR", "USD"}; };
    e.factorMoneda = [](const QString& c) -> std::optional<Monto> {
      // USD gives 1.5 and EUR 2; any other code has no factor, which an empty optional reports
      // instead of a zero rate.
      if (c == "USD") return m("1.5");
      if (c == "EUR") return m("2");
      return std::nullopt;
    };
    // Three distinct rates make the class visible in the tax: on a base of 1590.00, class 0 gives
    // 190.80 and class 1 gives 127.20.
    e.tasaClase = [](int clase) { return clase == 0 ? m("0.12") : clase == 1 ? m("0.08") : m("0.22"); };
    e.agentesAduanales = [] { return QStringList{"DEF", "AGENTE1"}; };
    e.nombreProveedor = [](const QString& c) { return c == "AGENTE1" ? QStringLiteral("ADUANAS C.A.") : QString(); };
    // Reads respuesta_ when the prompt is opened, not when the window is built, so a test can
    // change the answer between two calls on the same window.
    e.pedirMonto = [this](QWidget*, const QString&, const Monto&) { return respuesta_; };
    return e;
  }
  // A CIF settlement of 1000 at rate 1.5, hence a customs value of 1500.00, with a 5 % tariff and
  // two charges of 0.5 %. Percentages are stored as fractions. Its class is 1, so a test can tell
  // whether the window kept that class or applied another.
  static typeDatosImportacion cabecera() {
    typeDatosImportacion d;
    d.NumeroPlanilla = QStringLiteral("1234");
    d.Liquidacion.Ext_CostoModalidad = L::kModalidadCIF;
    d.Liquidacion.Ext_CostoUnitario = m("1000");
    d.Liquidacion.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"1.5");
    d.Liquidacion.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.05");
    d.Liquidacion.Imp_PctNac = d.Liquidacion.Imp_PctNac2 = *TasaImpuesto::leerInvariante(u"0.005");
    d.LiquidacionClaseI = 1;
    return d;
  }
  // Imitates typing. setText alone does not emit textEdited, and editingFinished needs Return or
  // loss of focus, so both are emitted by hand, in the order a user would cause them.
  static void teclear(QLineEdit* caja, const QString& t) {
    caja->setText(t);
    emit caja->textEdited(t);
    emit caja->editingFinished();
  }

  // The box the last balloon pointed at; it stays null while nothing has been refused.
  QWidget* globoCaja_ = nullptr;
  QString globo_;
  // The next answer of the percentage prompt, in percent; empty means the user cancelled.
  std::optional<Monto> respuesta_;
};

// The customs fee is named after the company country's tax authority.
TEST_F(CostosImportacionVentana, LaTasaDelEnteEsLaDelPaisDeLaCompania) {
  for (const auto& [pais, etiqueta] : {std::pair{"VE", "Tasa SENIAT:"}, std::pair{"DO", "Tasa DGII:"},
                                       std::pair{"PA", "Tasa DGI:"}, std::pair{"CO", "Tasa DIAN:"}}) {
    // Declared before the window so that the country is in force while the labels are built and
    // until the window is gone.
    PaisDePrueba compania(QString::fromLatin1(pais));
    frmCostosImportacion w(entorno());
    QStringList textos;
    for (const QLabel* l : w.findChildren<QLabel*>()) textos << l->text();
    EXPECT_TRUE(textos.contains(QString::fromLatin1(etiqueta))) << pais;
    // Applies to the countries other than VE: no label at all may still carry the Venezuelan name,
    // not just the fee label.
    EXPECT_FALSE(qstrcmp(pais, "VE") != 0 && textos.join(u' ').contains(QStringLiteral("SENIAT"))) << pais;
  }
}

TEST_F(CostosImportacionVentana, MovimientoLiquidaYDevuelve) {
  frmCostosImportacion f(entorno());
  // The header says class 1, but this way of opening settles at class 0: the tax below is 12 %,
  // and the answer comes back with class 0.
  f.PrepararFormMovimiento(cabecera(), true, false, false, 0, 0);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Desglose de costos de importación"));
  EXPECT_EQ(f.caja(L::kValorAduana)->text(), "1500,00");
  // 1500.00 plus the tariff of 75.00 and the two charges of 7.50 each.
  EXPECT_EQ(f.caja(L::kBaseImponible)->text(), "1590,00");
  EXPECT_EQ(f.caja(L::kImpuestoLiquidacion)->text(), "190,80");
  // Equals 75.00 + 7.50 + 190.80, so only one of the two 0.5 % charges is part of this total,
  // although both are in the taxable base.
  EXPECT_EQ(f.caja(L::kTotalLiquidacion)->text(), "273,30");
  EXPECT_EQ(f.botonPorcentaje(L::kArancel)->text(), "5,00%");
  // A tariff typed as an amount becomes its percentage.
  teclear(f.caja(L::kArancel), QStringLiteral("150"));
  // 150 over the customs value of 1500.00 is 0.1. The amount is not stored by itself; it is worked
  // out again from the fraction.
  EXPECT_EQ(f.liquidacion().porcentaje(L::kArancel), *TasaImpuesto::leerInvariante(u"0.1"));
  EXPECT_EQ(f.caja(L::kArancel)->text(), "150,00");
  // Percentage button: -5 counts as 0 %, 150 as 100 %.
  respuesta_ = m("-5");
  f.pedirPorcentaje(L::kTasaTesoreria);
  EXPECT_EQ(f.liquidacion().porcentaje(L::kTasaTesoreria), TasaImpuesto());
  respuesta_ = m("150");
  f.pedirPorcentaje(L::kTasaTesoreria);
  // The prompt answers in percent while the record holds a fraction, so the upper limit of 100 %
  // is stored as 1.
  EXPECT_EQ(f.liquidacion().porcentaje(L::kTasaTesoreria), *TasaImpuesto::leerInvariante(u"1"));
  respuesta_.reset();  // cancelled prompt: unchanged
  f.pedirPorcentaje(L::kTasaTesoreria);
  EXPECT_EQ(f.liquidacion().porcentaje(L::kTasaTesoreria), *TasaImpuesto::leerInvariante(u"1"));

  // Document box 0 is the agent's invoice, 1 its control number and 2 the settlement number. The
  // blanks and lower case check that the invoice comes back trimmed and in capitals.
  f.cajaDocumento(0)->setText(QStringLiteral(" f-77 "));
  f.cajaDocumento(1)->setText(QStringLiteral("c-1"));
  f.guardar();
  // The answers below only describe the edited settlement if saving was accepted, so the test
  // stops here otherwise.
  ASSERT_TRUE(f.SeAcepto());
  EXPECT_EQ(f.FacturaAgente(), "F-77");
  EXPECT_TRUE(f.GeneraCompraAduana());
  const typeDatosImportacion r = f.RespuestaMovimiento();
  EXPECT_EQ(r.NumeroPlanilla, "1234");
  EXPECT_EQ(r.LiquidacionClaseI, 0);
  EXPECT_FALSE(r.LiquidacionExento);
  // The header named no agent; the answer carries "DEF", the first one entorno() offers.
  EXPECT_EQ(r.Agente.CodigoAgenteAduanal, "DEF");
  EXPECT_EQ(r.Liquidacion.Imp_PctArancel, *TasaImpuesto::leerInvariante(u"0.1"));
}

TEST_F(CostosImportacionVentana, MontoSobreDivisorCeroSeRechaza) {
  typeDatosImportacion d = cabecera();
  // With no unit cost the customs value is zero, so a typed tariff amount cannot be turned into a
  // percentage.
  d.Liquidacion.Ext_CostoUnitario = Monto();
  frmCostosImportacion f(entorno());
  f.PrepararFormMovimiento(d, true, false, false, 0, 0);
  teclear(f.caja(L::kArancel), QStringLiteral("150"));
  EXPECT_EQ(globoCaja_, f.caja(L::kArancel));
  EXPECT_FALSE(globo_.isEmpty());
  // A refused amount leaves the earlier 5 % in place rather than storing zero.
  EXPECT_EQ(f.liquidacion().porcentaje(L::kArancel), *TasaImpuesto::leerInvariante(u"0.05"));
}

TEST_F(CostosImportacionVentana, ValidacionesAlGuardar) {
  // Every refused row breaks exactly one rule, so the box that gets the balloon identifies the
  // check. A control number made of a blank counts as missing, and with the agent invoice unticked
  // neither invoice nor control number is required.
  const struct {
    const char* caso;
    const char* planilla;
    const char* factura;
    const char* control;
    bool facturaMarcada;
    int cajaGlobo;  // -1 saved
  } casos[] = {
      {"no agent invoice", "12", "", "C1", true, 0},
      {"no control number", "12", "F1", " ", true, 1},
      {"settlement not numeric", "A1", "F1", "C1", true, 2},
      {"agent invoice not asked", "12", "", "", false, -1},
      {"complete", "12", "F1", "C1", true, -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The fixture outlives the loop's rows, so a balloon from the previous row would otherwise be
    // taken for one of this row.
    globoCaja_ = nullptr;
    typeDatosImportacion d = cabecera();
    // Cleared so that the settlement number comes only from the row.
    d.NumeroPlanilla = QString();
    frmCostosImportacion f(entorno());
    f.PrepararFormMovimiento(d, true, false, false, 0, 0);
    f.cajaDocumento(2)->setText(QString::fromLatin1(c.planilla));
    f.cajaDocumento(0)->setText(QString::fromLatin1(c.factura));
    f.cajaDocumento(1)->setText(QString::fromLatin1(c.control));
    // Box 1 asks for the customs agent's purchase; its state decides whether the invoice checks
    // apply and is what GeneraCompraAduana reports after saving.
    f.casillaCompra(1)->setChecked(c.facturaMarcada);
    f.guardar();
    EXPECT_EQ(f.SeAcepto(), c.cajaGlobo < 0);
    EXPECT_EQ(globoCaja_, c.cajaGlobo < 0 ? nullptr : f.cajaDocumento(c.cajaGlobo));
    if (c.cajaGlobo < 0) {
      EXPECT_EQ(f.GeneraCompraAduana(), c.facturaMarcada);
    }
  }
}

TEST_F(CostosImportacionVentana, CancelarNoDevuelveLoEditado) {
  frmCostosImportacion f(entorno());
  f.PrepararFormMovimiento(cabecera(), true, false, false, 0, 0);
  // 300 on 1500.00 would make the tariff 20 %, so the 5 % read back further down can only be the
  // header's own value.
  teclear(f.caja(L::kArancel), QStringLiteral("300"));
  f.botonCancelar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_FALSE(f.GeneraCompraAduana());
  EXPECT_FALSE(f.GeneraCompraProveedor());
  EXPECT_EQ(f.RespuestaMovimiento().Liquidacion.Imp_PctArancel, *TasaImpuesto::leerInvariante(u"0.05"));
  // Even the class is the one handed in, not the class 0 the window was working with.
  EXPECT_EQ(f.RespuestaMovimiento().LiquidacionClaseI, 1);
}

TEST_F(CostosImportacionVentana, VistaGuardadaConSuClase) {
  // Settled at class 1 (8 %): shown at 8 %, not at the general rate.
  frmCostosImportacion f(entorno());
  f.PrepararVistaGuardada(cabecera());
  EXPECT_EQ(f.caja(L::kImpuestoLiquidacion)->text(), "127,20");
  // The window is never shown, so isVisible would be false for every widget. isHidden is true only
  // for a widget that was hidden explicitly.
  EXPECT_TRUE(f.botonGuardar()->isHidden());
  EXPECT_FALSE(f.OfrecerAsentarCompra());
}

TEST_F(CostosImportacionVentana, TasaOficialYMoneda) {
  typeDatosImportacion d = cabecera();
  d.Liquidacion.Ext_Moneda = QStringLiteral("USD");
  frmCostosImportacion f(entorno());
  f.PrepararFormMovimiento(d, false, false, false, 0, 0);
  EXPECT_EQ(f.cajaTasa()->text(), "1,50");
  // Another currency brings its factor as the official rate.
  f.listaMonedas()->setCurrentIndex(f.listaMonedas()->findText(QStringLiteral("EUR")));
  // Changing the index from code does not emit activated, the signal Qt reserves for a user's
  // choice, so it is sent by hand.
  emit f.listaMonedas()->activated(f.listaMonedas()->currentIndex());
  EXPECT_EQ(f.liquidacion().datos().Liquidacion.Ext_FactorCambioDEF, *TasaImpuesto::leerInvariante(u"2"));
  // 1000 at the new rate of 2; the customs value follows the currency without a separate edit of
  // the rate.
  EXPECT_EQ(f.caja(L::kValorAduana)->text(), "2000,00");
  // A rate of zero is refused and the rate stays.
  teclear(f.cajaTasa(), QStringLiteral("0"));
  EXPECT_EQ(globoCaja_, f.cajaTasa());
  EXPECT_EQ(f.liquidacion().datos().Liquidacion.Ext_FactorCambioDEF, *TasaImpuesto::leerInvariante(u"2"));
  teclear(f.cajaTasa(), QStringLiteral("1,25"));
  // 1000 x 1.25: an accepted rate recalculates the amounts at once.
  EXPECT_EQ(f.caja(L::kValorAduana)->text(), "1250,00");
}

TEST_F(CostosImportacionVentana, TasaYPorcentajesConOchoDecimales) {
  typeDatosImportacion d = cabecera();
  d.Liquidacion.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.12345678");
  frmCostosImportacion f(entorno());
  f.PrepararFormMovimiento(d, false, false, false, 0, 0);
  // The rate typed with eight decimals is kept whole; the box shows two.
  teclear(f.cajaTasa(), QStringLiteral("36,12345678"));
  EXPECT_EQ(f.liquidacion().datos().Liquidacion.Ext_FactorCambioDEF, *TasaImpuesto::leerInvariante(u"36.12345678"));
  EXPECT_EQ(f.cajaTasa()->text(), "36,12");
  // 1000 x 36.12345678 = 36123.45678 -> 36123.46; x 0.12345678 = 4459.6930... -> 4459.69.
  EXPECT_EQ(f.caja(L::kValorAduana)->text(), "36123,46");
  EXPECT_EQ(f.caja(L::kArancel)->text(), "4459,69");
  // The button rounds 12.345678 % to two decimals for display only; the fraction behind it stays
  // whole.
  EXPECT_EQ(f.botonPorcentaje(L::kArancel)->text(), "12,35%");
  // A typed tariff gives a fraction with eight decimals.
  teclear(f.caja(L::kArancel), QStringLiteral("4000"));
  // 4000 / 36123.46 = 0.110731364, rounded to 0.11073136. The divisor is the customs value already
  // rounded to cents: the unrounded 36123.45678 would give 0.11073137.
  EXPECT_EQ(f.liquidacion().porcentaje(L::kArancel), *TasaImpuesto::leerInvariante(u"0.11073136"));
  f.cajaDocumento(0)->setText(QStringLiteral("F-1"));
  f.cajaDocumento(1)->setText(QStringLiteral("C-1"));
  f.guardar();
  ASSERT_TRUE(f.SeAcepto());
  // Saving must take the rate from the record. Read back from its box it would have come out as
  // 36.12.
  EXPECT_EQ(f.RespuestaMovimiento().Liquidacion.Ext_FactorCambioDEF, *TasaImpuesto::leerInvariante(u"36.12345678"));
  EXPECT_EQ(f.RespuestaMovimiento().Liquidacion.Imp_PctArancel, *TasaImpuesto::leerInvariante(u"0.11073136"));
}

TEST_F(CostosImportacionVentana, ArticuloConMonedaYModalidad) {
  typeCostoImportacion c;
  c.Ext_Moneda = QStringLiteral("GBP");  // not among the foreign currencies: added
  c.Ext_CostoModalidad = L::kModalidadFOB;
  c.Ext_CostoUnitarioFOB = m("10");
  c.Ext_CostoUnitarioFlete = m("2");
  // The item brings its own rate, which matters here because entorno() has no factor for GBP.
  c.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"3");
  frmCostosImportacion f(entorno());
  f.PrepararForm(QStringLiteral("A1"), QStringLiteral("TORNILLO"), QStringLiteral("UND"), c, true);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Costo artículo importado"));
  EXPECT_EQ(f.listaMonedas()->currentText(), "GBP");
  EXPECT_FALSE(f.cajaTasa()->isEnabled());
  // FOB 10 plus freight 2. The unit cost is shown with four decimals, the settled amounts with
  // two: 12 x 3 = 36,00.
  EXPECT_EQ(f.caja(L::kCIF)->text(), "12,0000");
  EXPECT_EQ(f.caja(L::kValorAduana)->text(), "36,00");
  // CFR hides freight, which still counts.
  f.opcionModalidad(1)->click();
  // Tested with isHidden because the window itself is not on screen.
  EXPECT_TRUE(f.caja(L::kFlete)->isHidden());
  teclear(f.caja(L::kFOB), QStringLiteral("20"));
  // 20 plus the freight of 2 that is no longer displayed. Dropping hidden boxes from the sum would
  // give 20.
  EXPECT_EQ(f.caja(L::kCIF)->text(), "22,0000");
  f.guardar();
  ASSERT_TRUE(f.SeAcepto());
  // The unit cost handed back is the CIF sum, not the FOB amount that was typed.
  EXPECT_EQ(f.RespuestaEstructura().Ext_CostoUnitario, m("22"));
  EXPECT_EQ(f.RespuestaEstructura().Ext_CostoModalidad, 1);
}

}  // namespace
