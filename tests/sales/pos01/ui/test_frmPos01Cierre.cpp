// How the keyboard point of sale closes (offscreen): the close box puts the
// sale on hold, Escape empties the article box before it asks, a stored
// sale is cleared without asking, an emptied window closes, and the close
// dialog's four choices.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "PaisDePrueba.h"
#include "PruebaPos01.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"

class frmPos01Cierre : public PruebaPos01 {};

TEST_P(frmPos01Cierre, TheCloseBoxPutsTheSaleOnHoldAndItSurvives) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  // The customer box rested the display when the window came up.
  const int antes = entorno_->reposos;
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Cargado());
  EXPECT_EQ(entorno_->reposos, antes + 1);
  // The hub shows the slot again: the same sale, still open for entry.
  f.show();
  EXPECT_TRUE(f.Agregar());
  ASSERT_TRUE(f.TieneVenta());
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).idItem, "A");
}

TEST_P(frmPos01Cierre, EscapeWithTheFieldsHiddenUnloads) {
  frmPos01& f = ventana();
  const int antes = entorno_->reposos;
  tecla(f.cmbCodigo_, Qt::Key_Escape);
  EXPECT_FALSE(f.Cargado());
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(guardadasVistas.empty());
  EXPECT_EQ(entorno_->reposos, antes + 1);
}

TEST_P(frmPos01Cierre, EscapeEmptiesTheArticleBoxBeforeItAsks) {
  entorno_->opciones[frmPos01::kOpcionModoCierre] = QStringLiteral("2");
  frmPos01& f = ventanaConVenta();
  f.cmbItem_->setEditText(QStringLiteral("CAFE"));
  tecla(f.cmbItem_, Qt::Key_Escape);
  EXPECT_TRUE(f.cmbItem_->currentText().isEmpty());
  EXPECT_TRUE(guardadasVistas.empty());
  // The second Escape asks, opened on the stored choice; cancelling it
  // leaves everything as it was.
  tecla(f.cmbItem_, Qt::Key_Escape);
  ASSERT_EQ(guardadasVistas.size(), 1u);
  EXPECT_EQ(guardadasVistas.back(), 2);
  EXPECT_TRUE(f.Cargado());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.Agregar());
}

TEST_P(frmPos01Cierre, TheFourChoicesOfTheCloseDialog) {
  const struct {
    const char* caso;
    qint32 opcion;
    bool registroUnico;
    bool cargado, visible, limpiada;
  } casos[] = {{"abandon and clear", 1, false, true, true, true},
               {"abandon a single-record card: on hold", 1, true, true, false, false},
               {"on hold", 2, false, true, false, false},
               {"close", 3, false, false, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmPos01& f = ventanaConVenta();
    f.RegistroUnico(c.registroUnico);
    agregarLinea(f);
    cierres = {eleccion(c.opcion)};
    tecla(f.cmbItem_, Qt::Key_Escape);
    EXPECT_EQ(f.Cargado(), c.cargado);
    EXPECT_EQ(f.isVisible(), c.visible);
    EXPECT_EQ(f.VentaLimpiada(), c.limpiada);
    if (c.limpiada) {
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
      EXPECT_EQ(f.rpVenta_->model()->rowCount(), 0);
      EXPECT_TRUE(f.cmbCodigo_->isEnabled());
      EXPECT_TRUE(f.CampoMostrar());
      EXPECT_EQ(f.CodigoPlanillaHalvex(), 0);
    }
  }
  EXPECT_TRUE(entorno_->guardadas.empty());
}

TEST_P(frmPos01Cierre, TheChoiceMadeTheDefaultIsStored) {
  frmPos01& f = ventanaConVenta();
  cierres = {eleccion(2, true)};
  tecla(f.cmbItem_, Qt::Key_Escape);
  ASSERT_EQ(entorno_->guardadas.size(), 1u);
  EXPECT_EQ(entorno_->guardadas.back(), std::make_pair(frmPos01::kOpcionModoCierre, QString("2")));
}

TEST_P(frmPos01Cierre, AStoredSaleIsClearedWithoutAskingAndTheEmptiedWindowCloses) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  // A completed sale shown read-only.
  f.Agregar(false);
  tecla(f.rpVenta_, Qt::Key_Escape);
  EXPECT_TRUE(guardadasVistas.empty());
  EXPECT_TRUE(f.VentaLimpiada());
  EXPECT_TRUE(f.Cargado());
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  // Emptied, Escape can close the window (it used to clear it again and
  // again).
  tecla(f.cmbCodigo_, Qt::Key_Escape);
  EXPECT_FALSE(f.Cargado());
}

TEST_P(frmPos01Cierre, AClearedWindowOpensANewSaleForATypedCode) {
  frmPos01& f = ventanaConVenta();
  cierres = {eleccion(1)};
  tecla(f.cmbItem_, Qt::Key_Escape);
  ASSERT_TRUE(f.VentaLimpiada());
  f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
  bool cancelar = false;
  f.cmbCodigo_Validate(cancelar);
  EXPECT_FALSE(f.VentaLimpiada());
  EXPECT_TRUE(f.Agregar());
  EXPECT_FALSE(f.cmbCodigo_->isEnabled());
  // Now Escape asks again.
  tecla(f.cmbItem_, Qt::Key_Escape);
  EXPECT_EQ(guardadasVistas.size(), 2u);
  EXPECT_TRUE(f.Cargado());
}

TEST_P(frmPos01Cierre, AClickOnTheButtonAsksBeforeABasketIsDropped) {
  frmPos01& f = ventanaConVenta();
  // An empty sale goes at once.
  QTest::mouseClick(f.bCancelar_, Qt::LeftButton);
  EXPECT_FALSE(f.Cargado());
  EXPECT_TRUE(guardadasVistas.empty());
  // A basket with lines: the close dialog first, as Escape opens it;
  // cancelled, the basket stays.
  frmPos01& g = ventanaConVenta();
  agregarLinea(g);
  QTest::mouseClick(g.bCancelar_, Qt::LeftButton);
  ASSERT_EQ(guardadasVistas.size(), 1u);
  EXPECT_TRUE(g.Cargado());
  EXPECT_TRUE(g.isVisible());
  ASSERT_TRUE(g.TieneVenta());
  EXPECT_EQ(g.Venta().Renglones().Renglones(), 1);
  // Told to close, it does.
  cierres = {eleccion(3)};
  QTest::mouseClick(g.bCancelar_, Qt::LeftButton);
  EXPECT_EQ(guardadasVistas.size(), 2u);
  EXPECT_FALSE(g.Cargado());
  EXPECT_FALSE(g.TieneVenta());
}

TEST_P(frmPos01Cierre, AbandonAndClearEmptiesTheTotalsAndTheNumbersToo) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  f.Venta().DescuentoGlobal(Monto(3));
  EncabezadoVenta e = f.Venta().Encabezado();
  e.Documentos[EncabezadoVenta::DocFactura].Existe = true;
  e.Documentos[EncabezadoVenta::DocFactura].Numero = QStringLiteral("41");
  f.Venta().Encabezado(e);
  f.RepintarTotal();
  f.RepintarNumeracion();
  const QString cero = FormatoValores::formatear(Monto(), AjustesCampos().sDefaultMascaraMoneda);
  ASSERT_NE(f.lblTotal_->text(), cero);
  ASSERT_EQ(f.lblNumeracion_[0]->text(), QStringLiteral("00041"));
  cierres = {eleccion(1)};
  tecla(f.cmbItem_, Qt::Key_Escape);
  ASSERT_TRUE(f.VentaLimpiada());
  for (QWidget* w : std::initializer_list<QWidget*>{f.lblTotal_, f.txtSubTotal_, f.txtDescuentoTotal_, f.txtNeto_,
                                                    f.txtImpuesto_, f.txtTotalPagar_}) {
    const QString texto = w->property("text").toString();
    EXPECT_EQ(texto, cero) << w->objectName().toStdString();
  }
  EXPECT_TRUE(f.lblNumeracion_[0]->text().isEmpty());
  EXPECT_TRUE(f.Venta().DescuentoGlobal().esCero());
  EXPECT_EQ(f.Venta().Encabezado().idVenta, 0);
}

// A basket on hold lives only in its window: the hub asks it before a new
// login would drop it. A stored sale shown, or an empty one, is no loss.
TEST_P(frmPos01Cierre, ABasketOnHoldIsKnownAsOneToLose) {
  frmPos01& f = ventanaConVenta();
  EXPECT_FALSE(f.VentaEnEspera());
  agregarLinea(f);
  EXPECT_TRUE(f.VentaEnEspera());
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.VentaEnEspera());
  f.Agregar(false);
  EXPECT_FALSE(f.VentaEnEspera());
  f.Agregar(true);
  f.Descargar();
  EXPECT_FALSE(f.VentaEnEspera());
}

// A window whose sale finished is cleared for the next customer: closed
// so, it holds no sale and its slot is no sale on hold; one with lines, or
// showing a stored sale, holds one.
TEST_P(frmPos01Cierre, AWindowClearedForTheNextCustomerHoldsNoSale) {
  frmPos01& f = ventanaConVenta();
  EXPECT_TRUE(f.VentanaSinVenta());
  agregarLinea(f);
  EXPECT_FALSE(f.VentanaSinVenta());
  cierres = {eleccion(1)};
  tecla(f.cmbItem_, Qt::Key_Escape);
  ASSERT_TRUE(f.VentaLimpiada());
  EXPECT_TRUE(f.VentanaSinVenta());
}

TEST_P(frmPos01Cierre, ValidatingFromTheDialogOnlyDuringEntry) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  cierres = {eleccion(0)};
  tecla(f.cmbItem_, Qt::Key_Escape);
  // The document validates: it asks the window for a customer for "DEF".
  ASSERT_EQ(fichas.size(), 1u);
  EXPECT_EQ(fichas.back().Ficha, 0);
  EXPECT_EQ(f.PitidosDados(), 0);
}

// A Mexican till without the fiscal issue tells, before the charge, that
// the sale leaves as a delivery note; Cancel gives the charge up. A return
// is its credit note and is told nothing.
TEST_P(frmPos01Cierre, AMexicanTillTellsTheDeliveryNoteBeforeTheChargeButNotForAReturn) {
  PaisDePrueba pais(QStringLiteral("MX"));
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  mensajes_.limpiar();
  mensajes_.responder(vb::Cancel);
  EXPECT_FALSE(f.AvisarEmisionAntesDelCobro());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se ha configurado la emisión del CFDI en este equipo"));
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  EXPECT_TRUE(f.AvisarEmisionAntesDelCobro());
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  pais.pais = QStringLiteral("VE");
  mensajes_.limpiar();
  EXPECT_TRUE(f.AvisarEmisionAntesDelCobro());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

INSTANTIATE_TEST_SUITE_P(SQLite, frmPos01Cierre, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());
