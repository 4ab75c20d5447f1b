// The keyboard point of sale's keys and commands (offscreen): function keys
// act when released, Enter walks the entry boxes by the user's rights, the
// review asks before a sale being entered is dropped, and the discount,
// warehouse and remove commands.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "PruebaPos01.h"

class frmPos01Teclas : public PruebaPos01 {};

TEST_P(frmPos01Teclas, FunctionKeysActWhenReleased) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  f.RepintarLineaVenta(LineaVenta{}, false, true);
  ASSERT_TRUE(f.bValidar_->isEnabled());
  // F9 validates: the walk-in customer needs a right, so the document asks
  // the window for a customer (the customer card).
  QTest::keyPress(f.cmbItem_, Qt::Key_F9);
  EXPECT_TRUE(fichas.empty());
  QTest::keyRelease(f.cmbItem_, Qt::Key_F9);
  ASSERT_EQ(fichas.size(), 1u);
  EXPECT_EQ(fichas.back().Ficha, 0);
  // F2 opens the customer card like its button, from any control.
  fichas.clear();
  QTest::keyPress(f.txtNombreCliente_, Qt::Key_F2);
  EXPECT_TRUE(fichas.empty());
  QTest::keyRelease(f.txtNombreCliente_, Qt::Key_F2);
  ASSERT_EQ(fichas.size(), 1u);
  EXPECT_EQ(fichas.back().Ficha, 0);
  // F6 opens a stored sale by invoice number, the fields left shown: none
  // is found here, which beeps.
  const int pitidos = f.PitidosDados();
  mensajes_.responder(vb::Yes);  // leave the sale being entered
  QTest::keyPress(f.cmbItem_, Qt::Key_F6);
  EXPECT_EQ(f.PitidosDados(), pitidos);
  QTest::keyRelease(f.cmbItem_, Qt::Key_F6);
  EXPECT_EQ(f.PitidosDados(), pitidos + 1);
  EXPECT_TRUE(f.CampoMostrar());
}

TEST_P(frmPos01Teclas, TheKeysOfAClosedSaleDoNothing) {
  frmPos01& f = ventana();
  for (Qt::Key k : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F11}) {
    SCOPED_TRACE(k);
    tecla(f.cmbCodigo_, k);
  }
  EXPECT_TRUE(fichas.empty());
  EXPECT_EQ(f.PitidosDados(), 0);
  EXPECT_TRUE(f.Cargado());
}

TEST_P(frmPos01Teclas, EnterInTheQuantityBoxFollowsTheRights) {
  const struct {
    const char* caso;
    std::set<qint32> derechos;
    const char* destino;  // where the focus goes; "" when the line is added
  } casos[] = {{"price change and line discount", {154, 257}, "txtPU"},
               {"price change only", {154}, "txtPU"},
               {"line discount only", {257}, "txtDescuento"},
               {"neither", {}, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->permisos = c.derechos;
    entorno_->permisos.insert(frmPos01::kPermisoVentana);
    frmPos01& f = ventanaConVenta();
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.Cant = Monto(1);
    f.RepintarLineaVenta(l, true, false);
    f.txtCantidad_->setFocus();
    ASSERT_EQ(f.focusWidget(), f.txtCantidad_);
    f.bAgregar_Click();
    if (*c.destino) {
      ASSERT_NE(f.focusWidget(), nullptr);
      EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(c.destino));
    } else {
      // Added: the entry fields cleared and the article box ready again.
      EXPECT_TRUE(f.focusWidget() == f.cmbItem_ || f.focusWidget() == f.cmbItem_->lineEdit());
      EXPECT_FALSE(f.txtCantidad_->isVisible());
    }
  }
  // From the price box Enter goes to the discount box with the right.
  entorno_->permisos = {frmPos01::kPermisoVentana, 154, 257};
  frmPos01& f = ventanaConVenta();
  f.RepintarLineaVenta(LineaVenta{}, true, false);
  f.txtPU_->setFocus();
  f.bAgregar_Click();
  EXPECT_EQ(f.focusWidget(), f.txtDescuento_);
}

TEST_P(frmPos01Teclas, TheReviewAsksBeforeASaleBeingEnteredIsDropped) {
  frmPos01& f = ventanaConVenta();
  // An empty sale goes without asking.
  f.RevisarVentas(3);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_FALSE(f.CampoMostrar());

  frmPos01& g = ventanaConVenta();
  agregarLinea(g);
  mensajes_.responder(vb::No);
  g.RevisarVentas(0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, TablaCadenas::zelVuzazir().texto(frmPos01::kCadenaAbandonarVenta));
  EXPECT_TRUE(g.CampoMostrar());
  EXPECT_EQ(g.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(g.PitidosDados(), 0);
  // F6 asks too.
  mensajes_.responder(vb::No);
  tecla(g.cmbItem_, Qt::Key_F6);
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(g.PitidosDados(), 0);
  mensajes_.responder(vb::Yes);
  g.RevisarVentas(1);
  EXPECT_FALSE(g.CampoMostrar());
  EXPECT_EQ(g.PitidosDados(), 1);  // no stored sale was opened
}

TEST_P(frmPos01Teclas, TheDiscountButtonOffersWhatTheUserMay) {
  entorno_->permisos = {frmPos01::kPermisoVentana, 266, 258};
  frmPos01& f = ventanaConVenta();
  f.bDescuento_Click();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus.back(), f.mnuDescuento_);
  EXPECT_TRUE(f.mnuDescuentoGlobal_->isEnabled());
  EXPECT_FALSE(f.mnuDescuentoRenglones_->isEnabled());
  EXPECT_TRUE(f.mnuRedondearTotal_->isEnabled());
  EXPECT_TRUE(f.mnuQuitarDescuentos_->isEnabled());
  // One kind runs at once, none does nothing: no menu either way.
  for (qint32 derecho : {258, 0}) {
    SCOPED_TRACE(derecho);
    menus.clear();
    entorno_->permisos = {frmPos01::kPermisoVentana, derecho};
    frmPos01& g = ventanaConVenta();
    g.bDescuento_Click();
    EXPECT_TRUE(menus.empty());
  }
}

TEST_P(frmPos01Teclas, TheReviewMenuOffersAllSalesOnlyWithItsRight) {
  for (bool derecho : {false, true}) {
    SCOPED_TRACE(derecho);
    entorno_->permisos = {frmPos01::kPermisoVentana};
    if (derecho) entorno_->permisos.insert(405);
    frmPos01& f = ventana();
    menus.clear();
    f.bAbrir_Click();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus.back(), f.mnuRevisar_);
    EXPECT_EQ(f.mnuRevisarEntradas_[0]->isEnabled(), derecho);
  }
}

TEST_P(frmPos01Teclas, TheDefaultWarehouseIsStoredOnlyWhenConfirmed) {
  entorno_->opciones[frmPos01::kOpcionDepositoPredeterminado] = QStringLiteral("DEF");
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'B', 'Segundo')"));
  frmPos01& f = ventanaConVenta();
  f.cmbDeposito_->setCurrentIndex(f.cmbDeposito_->findText(QStringLiteral("B")));
  mensajes_.responder(vb::No);
  f.bFijarDeposito_Click();
  EXPECT_TRUE(entorno_->guardadas.empty());
  mensajes_.responder(vb::Yes);
  f.bFijarDeposito_Click();
  ASSERT_EQ(entorno_->guardadas.size(), 1u);
  EXPECT_EQ(entorno_->guardadas.back(), std::make_pair(frmPos01::kOpcionDepositoPredeterminado, QString("B")));
  EXPECT_EQ(mensajes_.ultima().titulo, "Depósitos");
  // This window keeps the default it was created with.
  EXPECT_EQ(f.DepositoPredeterminado(), "DEF");
}

TEST_P(frmPos01Teclas, RemovingALineNeedsAnOpenSaleAndASelectedRow) {
  frmPos01& f = ventana();
  f.bElim_Click();
  EXPECT_EQ(f.PitidosDados(), 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  frmPos01& g = ventanaConVenta();
  agregarLinea(g);
  g.rpVenta_->clearSelection();
  g.bElim_Click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, "Seleccione primero un elemento de la lista");
  EXPECT_EQ(g.Venta().Renglones().RenglonesNoQuitados(), 1);
}

// An Alt key is a command key: a disabled button's access key (or one no
// button has) types nothing into the box that has the focus, while an
// enabled button's key still presses it.
TEST_P(frmPos01Teclas, TheAccessKeyOfADisabledButtonTypesNothingIntoTheBox) {
  // A button is offered when it is shown and enabled: before a sale opens
  // the sale's commands are not shown.
  const auto ofrecido = [](QPushButton* b) { return b->isVisible() && b->isEnabled(); };
  frmPos01& f = ventana();
  ASSERT_FALSE(ofrecido(f.bAnular_));
  ASSERT_FALSE(ofrecido(f.bEmitir_));
  f.cmbCodigo_->setFocus();
  f.cmbCodigo_->setEditText(QStringLiteral("C1"));
  for (Qt::Key k : {Qt::Key_N, Qt::Key_E, Qt::Key_Z}) {
    SCOPED_TRACE(k);
    QTest::keyClick(f.cmbCodigo_, k, Qt::AltModifier);
    EXPECT_EQ(f.cmbCodigo_->currentText(), "C1");
  }
  // Plain keys still type.
  f.cmbCodigo_->lineEdit()->end(false);
  QTest::keyClick(f.cmbCodigo_, Qt::Key_N);
  EXPECT_EQ(f.cmbCodigo_->currentText(), "C1n");

  frmPos01& g = ventanaConVenta();
  ASSERT_FALSE(ofrecido(g.bAnular_));
  ASSERT_FALSE(ofrecido(g.bValidar_));
  g.cmbItem_->setFocus();
  g.cmbItem_->setEditText(QStringLiteral("A"));
  for (Qt::Key k : {Qt::Key_N, Qt::Key_V, Qt::Key_Z}) {
    SCOPED_TRACE(k);
    QTest::keyClick(g.cmbItem_, k, Qt::AltModifier);
    EXPECT_EQ(g.cmbItem_->currentText(), "A");
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
  ASSERT_TRUE(ofrecido(g.bElim_));
  QTest::keyClick(g.cmbItem_, Qt::Key_Q, Qt::AltModifier);
  QTest::qWait(300);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, "Seleccione primero un elemento de la lista");
  EXPECT_EQ(g.cmbItem_->currentText(), "A");
}

INSTANTIATE_TEST_SUITE_P(SQLite, frmPos01Teclas, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

class frmPos01TeclasDescuento : public PruebaPos01 {};

TEST_P(frmPos01TeclasDescuento, EachDiscountKeyActsOnlyWithItsOwnRight) {
  // The key that acts moves the focus to the discount button before the
  // discount runs; one that does not leaves it in the article box.
  const struct {
    const char* caso;
    qint32 derecho;
    bool f5, f7, f8;
  } casos[] = {{"global only", 266, true, false, true}, {"rounding only", 258, false, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    entorno_->permisos = {frmPos01::kPermisoVentana, c.derecho};
    frmPos01& f = ventanaConVenta();
    f.RepintarLineaVenta(LineaVenta{}, false, true);
    ASSERT_TRUE(f.bDescuento_->isEnabled());
    for (const auto& [k, actua] : {std::pair{Qt::Key_F5, c.f5}, std::pair{Qt::Key_F7, c.f7},
                                   std::pair{Qt::Key_F8, c.f8}}) {
      SCOPED_TRACE(k);
      f.cmbItem_->setFocus();
      tecla(f.cmbItem_, k);
      EXPECT_EQ(f.focusWidget() == f.bDescuento_, actua);
    }
  }
}

TEST_P(frmPos01TeclasDescuento, F4OpensThePriceCheckerOnTheTypedCode) {
  frmPos01& f = ventanaConVenta();
  f.cmbItem_->setEditText(QStringLiteral("CAFE"));
  tecla(f.cmbItem_, Qt::Key_F4);
  ASSERT_EQ(fichas.size(), 1u);
  EXPECT_EQ(fichas.back().Ficha, 25);
  EXPECT_EQ(fichas.back().Clave, "CAFE");
  EXPECT_TRUE(fichas.back().DevolverClave);
}

TEST_P(frmPos01TeclasDescuento, AFailedReloadAfterAnAnnulmentHidesTheWindowOnce) {
  frmPos01& f = ventanaConVenta();
  // A stored sale shown whose row is gone: the annulment is refused and
  // the sale cannot be read again.
  f.Agregar(false);
  mensajes_.limpiar();
  const int reposos = entorno_->reposos;
  f.bAnular_Click();
  int avisos = 0;
  for (const auto& p : mensajes_.preguntas())
    if (p.texto == "No se pudo cargar el registro de venta actual, se cerrará esta ventana") {
      ++avisos;
      EXPECT_EQ(p.titulo, "Velmora");
    }
  EXPECT_EQ(avisos, 1);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Cargado());
  // Hidden as on hold, but the customer display is left as it was.
  EXPECT_EQ(entorno_->reposos, reposos);
}

INSTANTIATE_TEST_SUITE_P(SQLite, frmPos01TeclasDescuento, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

TEST_P(frmPos01TeclasDescuento, RemovingTheLastLineDropsTheDocumentDiscount) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f, "A");
  agregarLinea(f, "B");
  f.Venta().DescuentoGlobal(Monto(5));
  for (int quedan : {1, 0}) {
    SCOPED_TRACE(quedan);
    f.rpVenta_->selectRow(0);
    f.bElim_Click();
    ASSERT_EQ(f.Venta().Renglones().RenglonesNoQuitados(), quedan);
    // Kept while a line remains, dropped with the last one.
    EXPECT_EQ(f.Venta().DescuentoGlobal(), quedan ? Monto(5) : Monto());
  }
}
