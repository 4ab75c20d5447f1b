// How the keyboard point of sale closes (offscreen): the close box puts the
// sale on hold, Escape empties the article box before it asks, a stored
// sale is cleared without asking, an emptied window closes, and the close
// dialog's four choices.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPushButton>
#include <QTableView>

#include "PruebaPos01.h"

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

TEST_P(frmPos01Cierre, AClickOnTheButtonUnloadsEvenDuringASale) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  QTest::mouseClick(f.bCancelar_, Qt::LeftButton);
  EXPECT_FALSE(f.Cargado());
  EXPECT_TRUE(guardadasVistas.empty());
  EXPECT_FALSE(f.TieneVenta());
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

INSTANTIATE_TEST_SUITE_P(SQLite, frmPos01Cierre, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());
