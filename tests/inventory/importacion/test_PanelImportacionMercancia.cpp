// The import header of the goods window: the two origins, the switch
// between them (captions, the document's charges, the currency's factor
// with its eight decimals and symbol), the locks once the document has
// lines, what a new line takes from it, loading a stored document, and the
// import step run through the panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "DocumentoEntradaSalida.h"
#include "MensajesGuionados.h"
#include "PruebaImportacion.h"
#include "mercancia/ui/PanelImportacionMercancia.h"
#include "monedas/LectorMonedas.h"
#include "ui/CamposFormulario.h"

namespace {

// Drives the import header panel without a database: the currencies, their factors and the cost
// window come from the functions built here, and the fixture joins the panel to a collection of
// document lines. Tests act as a user would, by choosing in the two lists, typing a rate or
// pressing Enter, and then read the result back from the panel, its signals and the collection.
// Panel and collection share the document's mode, so a switch is checked on both sides. The
// collection has to be attached and the panel told that a document is being added before an origin
// can be changed.
EntornoPanelImportacion entorno(int* ventanas = nullptr) {
  EntornoPanelImportacion e;
  // EURO is a code of four letters on purpose: a code of three letters is shown together with its
  // symbol, as in USD$, while this one gives the symbol alone.
  e.monedas = [] { return QStringList{QStringLiteral("USD"), QStringLiteral("EURO"), QStringLiteral("COP")}; };
  e.factorMoneda = [](const QString& codigo, TasaImpuesto& factor, QString& simbolo) {
    if (codigo == QLatin1String("USD")) {
      factor = T("36.12345678");
      simbolo = QStringLiteral("$");
    } else if (codigo == QLatin1String("EURO")) {
      factor = T("40");
      simbolo = QStringLiteral("€");
    } else {
      // A currency whose factor is 0 counts 1.
      factor = TasaImpuesto();
      simbolo = QStringLiteral("p");
    }
    return true;
  };
  // Accepts at once with the proposal it was given, changing only the freight to 2, so the FOB
  // totals the panel worked out from the lines come back untouched. The counter tells a test
  // whether the window was asked for at all; without a pointer nothing is counted.
  e.pedirCostos = [ventanas](const typeDatosImportacion& propuesta, qint32) {
    if (ventanas) ++*ventanas;
    RespuestaCostosImportacion r;
    r.Aceptado = true;
    r.Datos = propuesta;
    r.Datos.Liquidacion.Ext_CostoUnitarioFlete = M("2");
    r.NumeroPlanilla = QStringLiteral("9001");
    r.GeneraCompraProveedor = true;
    return r;
  };
  return e;
}

class PanelImportacion : public ::testing::Test {
 protected:
  // The collection is attached first, then set to national, and only then is the panel told that a
  // document is being added; while that flag is off the origin cannot be switched by the user.
  void SetUp() override {
    panel = std::make_unique<PanelImportacionMercancia>(entorno(&ventanas));
    panel->EstablecerColeccion(&p.c);
    p.c.SetModoImportado(false);
    panel->EstablecerAgregando(true);
  }
  // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so the
  // signal is sent by hand after the index is set. Without it the panel would not be told of a
  // choice.
  void elegirProcedencia(int i) {
    panel->ListaProcedencia()->setCurrentIndex(i);
    emit panel->ListaProcedencia()->activated(i);
  }
  // The code has to be one of those on the list, since findText gives -1 for any other and that
  // index would clear the selection.
  void elegirDivisa(const char* codigo) {
    const int i = panel->ListaDivisas()->findText(QString::fromLatin1(codigo));
    panel->ListaDivisas()->setCurrentIndex(i);
    emit panel->ListaDivisas()->activated(i);
  }

  // Declared before the panel because the panel's environment keeps a pointer to it. Members are
  // destroyed in reverse order, so the panel goes first, then the collection it was given, and the
  // counter last.
  int ventanas = 0;
  ColeccionImportada p{{}};
  std::unique_ptr<PanelImportacionMercancia> panel;
};

TEST_F(PanelImportacion, EmpiezaNacional) {
  ASSERT_EQ(panel->ListaProcedencia()->count(), 2);
  EXPECT_EQ(panel->ListaProcedencia()->itemText(0), QStringLiteral("Nacional"));
  EXPECT_EQ(panel->ListaProcedencia()->itemText(1), QStringLiteral("Importación"));
  EXPECT_EQ(panel->ListaProcedencia()->currentIndex(), 0);
  EXPECT_FALSE(panel->EsModoImportado());
  // The panel is never shown in this test, so isVisible would be false in either mode; isVisibleTo
  // tells whether the currency part would appear if its parent were shown.
  EXPECT_FALSE(panel->PanelDivisa()->isVisibleTo(panel.get()));
  EXPECT_EQ(panel->FactorConversion(), T("1"));
  // The currencies are already loaded in national mode, although the part that offers them is
  // hidden and the factor in force is 1.
  EXPECT_EQ(panel->ListaDivisas()->count(), 3);
  const auto r = panel->RotulosActuales();
  EXPECT_EQ(r.Total1, QStringLiteral("Subtotal:"));
  EXPECT_EQ(r.ColumnaCosto, QStringLiteral("C. Unit"));
}

TEST_F(PanelImportacion, ElCambioDeModoDejaLosRotulosYLosCargosDelDocumento) {
  // Taxable and untaxed charges are given amounts before the switch, so that finding them at 0
  // afterwards shows they were cleared and not merely never set.
  p.c.RegistrarCargosImpuesto(M("10"), M("5"));
  p.c.ActualizarDescuentoImpuesto(M("3"));
  QSignalSpy modo(panel.get(), &PanelImportacionMercancia::modoCambiado);
  QSignalSpy rotulos(panel.get(), &PanelImportacionMercancia::rotulosCambiados);
  elegirProcedencia(1);
  ASSERT_TRUE(panel->EsModoImportado());
  EXPECT_TRUE(p.c.ModoImportado());
  ASSERT_EQ(modo.count(), 1);
  EXPECT_TRUE(modo.takeFirst().at(0).toBool());
  EXPECT_GE(rotulos.count(), 1);
  EXPECT_TRUE(panel->PanelDivisa()->isVisibleTo(panel.get()));
  // An import carries no charges of its own.
  EXPECT_TRUE(p.c.CargosImponibles().esCero());
  EXPECT_TRUE(p.c.CargosNoImponibles().esCero());
  PanelImportacionMercancia::Rotulos r = panel->RotulosActuales();
  EXPECT_EQ(r.Total1, QStringLiteral("Total CIF:"));
  EXPECT_EQ(r.Total2, QStringLiteral("Valor en Aduana:"));
  EXPECT_EQ(r.Total3, QStringLiteral("ADV + TSA + TSS:"));
  EXPECT_EQ(r.CostoUnitario, QStringLiteral("VALOR FOB"));
  // The first currency, a code of three letters: code and symbol.
  EXPECT_EQ(panel->Moneda(), QStringLiteral("USD"));
  EXPECT_EQ(r.ColumnaCosto, QStringLiteral("FOB (USD$)"));
  EXPECT_EQ(r.ColumnaImporte, QStringLiteral("Importe (USD$)"));
  EXPECT_EQ(panel->FactorConversion(), T("36.12345678"));
  // The rate shown keeps the factor's eight decimals while untouched.
  EXPECT_EQ(panel->TasaCambioImportacion(), T("36.12345678"));

  elegirDivisa("EURO");
  EXPECT_EQ(panel->RotulosActuales().ColumnaCosto, QStringLiteral("FOB (€)"));
  // Choosing another currency replaces the rate on screen as well: the field held 36.12345678 for
  // USD and now gives 40.
  EXPECT_EQ(panel->TasaCambioImportacion(), T("40"));
  elegirDivisa("COP");
  EXPECT_EQ(panel->FactorConversion(), T("1"));
  EXPECT_EQ(panel->RotulosActuales().ColumnaImporte, QStringLiteral("Importe (COPp)"));

  // Back to national: the national captions; the charges stay at 0.
  elegirProcedencia(0);
  EXPECT_FALSE(panel->EsModoImportado());
  EXPECT_FALSE(p.c.ModoImportado());
  r = panel->RotulosActuales();
  EXPECT_EQ(r.Total1, QStringLiteral("Subtotal:"));
  EXPECT_EQ(r.Total2, QStringLiteral("Descuentos:"));
  EXPECT_EQ(r.Total3, QStringLiteral("Más Cargos:"));
  EXPECT_EQ(r.CostoUnitario, QStringLiteral("COSTO UNIT."));
  EXPECT_EQ(r.ColumnaCosto, QStringLiteral("C. Unit"));
  EXPECT_EQ(r.ColumnaImporte, QStringLiteral("Importe"));
  EXPECT_FALSE(panel->PanelDivisa()->isVisibleTo(panel.get()));
  EXPECT_TRUE(p.c.CargosImponibles().esCero());
}

// Two factors travel with a line: the rate on screen goes to Ext_FactorCambio, while
// Ext_FactorCambioDEF keeps the factor of the currency itself. Typing 37.5 therefore gives a line
// with 37.5 and 36.12345678, and a rate that cannot be read counts 1 without touching the second
// factor.
TEST_F(PanelImportacion, LaTasaEscritaYLoQueTomaCadaRenglon) {
  elegirProcedencia(1);
  const struct {
    const char* caso;
    Monto valor;
    bool texto;
    const char* escrito;
    const char* tasa;
  } casos[] = {
      {"an amount typed", M("37.5"), false, "", "37.5"},
      {"text that is no amount", Monto(), true, "abc", "1"},
      {"nothing", Monto(), true, "", "1"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    // Text such as "abc" cannot be expressed as a Monto, so those rows write into the field
    // directly, while the amount goes through the money field's own setter.
    if (k.texto)
      panel->CampoTasa()->setText(QString::fromLatin1(k.escrito));
    else
      CamposFormulario::Valor_CampoMoneda(panel->CampoTasa(), k.valor);
    EXPECT_EQ(panel->TasaCambioImportacion(), T(k.tasa));
    typeCostoImportacion c = LectorMonedas::CostoImportacionSinMoneda();
    panel->PrepararCostoLinea(c);
    EXPECT_TRUE(c.EsImportado);
    EXPECT_EQ(c.Ext_Moneda, QStringLiteral("USD"));
    EXPECT_EQ(c.Ext_FactorCambio, T(k.tasa));
    EXPECT_EQ(c.Ext_FactorCambioDEF, T("36.12345678"));
  }
  elegirProcedencia(0);
  typeCostoImportacion c{};
  panel->PrepararCostoLinea(c);
  EXPECT_FALSE(c.EsImportado);
  EXPECT_TRUE(c.Ext_Moneda.isEmpty());
}

TEST_F(PanelImportacion, ConRenglonesOFueraDeUnDocumentoNuevoNadaCambia) {
  elegirProcedencia(1);
  p.agregar({"A", "1", "10"});
  // The argument says whether the fields may be edited, not whether they are to be locked: with
  // one line the comparison is false, and false is what locks the currency list and the rate.
  panel->BloquearCamposDivisa(p.c.Renglones() == 0);
  // The attempt is undone on screen too: the list goes back to index 1, so that it does not show
  // an origin the document does not have.
  elegirProcedencia(0);
  EXPECT_TRUE(panel->EsModoImportado());
  EXPECT_EQ(panel->ListaProcedencia()->currentIndex(), 1);
  EXPECT_FALSE(panel->ListaDivisas()->isEnabled());
  EXPECT_TRUE(panel->CampoTasa()->isReadOnly());
  // The currency chosen meanwhile changes no factor of a document with lines.
  const TasaImpuesto antes = panel->FactorConversion();
  // Setting the index and emitting the signal work from code even on a disabled list, so this
  // reaches the panel's handler and shows that the factor is guarded there and not just by the
  // disabled control.
  panel->ListaDivisas()->setCurrentIndex(1);
  emit panel->ListaDivisas()->activated(1);
  EXPECT_EQ(panel->FactorConversion(), antes);
  // The settlement number stays editable.
  EXPECT_TRUE(panel->CampoPlanilla()->isEnabled());

  // Not adding a document: locked even without lines.
  EXPECT_TRUE(p.c.EliminarItem(1));
  panel->EstablecerAgregando(false);
  elegirProcedencia(0);
  EXPECT_TRUE(panel->EsModoImportado());
}

TEST_F(PanelImportacion, UnDocumentoGuardadoSeMuestraConSuModoYMoneda) {
  // Loading must work while the user's own switching is locked, since a stored document is shown
  // without being added.
  panel->EstablecerAgregando(false);
  panel->CargarDocumento(true, QStringLiteral("JPY"));
  EXPECT_TRUE(panel->EsModoImportado());
  EXPECT_EQ(panel->ListaProcedencia()->currentIndex(), 1);
  EXPECT_EQ(panel->Moneda(), QStringLiteral("JPY"));
  // JPY is not among the three currencies offered, so the panel adds it to the list to be able to
  // show the stored document's currency.
  EXPECT_EQ(panel->ListaDivisas()->count(), 4);
  EXPECT_TRUE(panel->PanelDivisa()->isVisibleTo(panel.get()));
  panel->CargarDocumento(false, QString());
  EXPECT_FALSE(panel->EsModoImportado());
  EXPECT_EQ(panel->ListaProcedencia()->currentIndex(), 0);
  EXPECT_FALSE(panel->PanelDivisa()->isVisibleTo(panel.get()));
}

TEST_F(PanelImportacion, ElPasoDeImportacionDelGuardado) {
  MensajesGuionados mensajes;
  // National: nothing asked.
  EXPECT_TRUE(panel->ValidarImportacion());
  EXPECT_EQ(ventanas, 0);
  elegirProcedencia(1);
  panel->EstablecerNumeroPlanilla(QStringLiteral("12"));
  p.agregar({"A", "2", "10"}, "36.12345678");
  p.agregar({"B", "1", "30"}, "36.12345678");
  ASSERT_TRUE(panel->ValidarImportacion());
  EXPECT_EQ(ventanas, 1);
  // The accepted number replaces the one typed.
  EXPECT_EQ(panel->NumeroPlanilla(), QStringLiteral("9001"));
  // The freight of 2 is shared by FOB value and then divided by quantity. A is worth 2 x 10 = 20
  // and B 1 x 30 = 30 out of 50, so A gets 0.8 over two units, 0.4 each, and B gets 1.2 for its
  // single unit.
  EXPECT_EQ(p.costo(1).Ext_CostoUnitarioFlete, M("0.4"));
  EXPECT_EQ(p.costo(2).Ext_CostoUnitarioFlete, M("1.2"));
  DocumentoEntradaSalida d;
  panel->CompletarEncabezado(d);
  EXPECT_TRUE(d.CostoImportacion.EsImportado);
  // The entry type is 0 because the accepted reply asks for the supplier's purchase; it is 1 when
  // that purchase is not asked for.
  EXPECT_EQ(d.TipoEntrada, 0);
  EXPECT_EQ(d.CostoImportacion.Ext_FactorCambioDEF, T("36.12345678"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PanelImportacion, EnterLlevaAlSiguienteCampo) {
  QSignalSpy siguiente(panel.get(), &PanelImportacionMercancia::siguienteCampo);
  // National: from the origin list straight to the item.
  QTest::keyClick(panel->ListaProcedencia(), Qt::Key_Return);
  EXPECT_EQ(siguiente.count(), 1);
  elegirProcedencia(1);
  // Keyboard focus only moves in a window that is shown and active, so the panel is put on screen
  // before Enter is tried in import mode.
  panel->show();
  QApplication::setActiveWindow(panel.get());
  QTest::keyClick(panel->ListaProcedencia(), Qt::Key_Return);
  // In import mode Enter on the origin list stays within the header, so the signal that leaves for
  // the item is not sent again.
  EXPECT_EQ(siguiente.count(), 1);
  // A rate above 0 goes on to the item; 0 stays.
  CamposFormulario::Valor_CampoMoneda(panel->CampoTasa(), M("2"));
  QTest::keyClick(panel->CampoTasa(), Qt::Key_Return);
  EXPECT_EQ(siguiente.count(), 2);
  MensajesGuionados mensajes;
  panel->CampoTasa()->setText(QStringLiteral("0"));
  QTest::keyClick(panel->CampoTasa(), Qt::Key_Return);
  EXPECT_EQ(siguiente.count(), 2);
}

}  // namespace
