// The line-entry strip driven by its keys: an item accepted with Enter,
// the quantity and cost confirmed with Enter, the line stored from the
// last field, a percentage discount, a cost with tax, a line put back for
// editing and stored in its own row, a line removed with Delete, the list
// menu's entries, and item codes offered only once the user types.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "FuenteRenglonFija.h"
#include "MensajesGuionados.h"
#include "PruebaEntradaDB.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "entorno/RegionalVelmora.h"
#include "mercancia/clsRenglonESInventario.h"
#include "mercancia/ui/MenuRenglonesMercancia.h"
#include "mercancia/ui/PanelLineaMercancia.h"

namespace {

// Types into the fields of a PanelLineaMercancia as a user would and checks both what the strip
// shows and what reaches coleccion_. SetUp puts three items in a fixed source, of which only B has
// two units, and fills in a single warehouse. Those two choices set the path of Enter: item,
// quantity, unit list if there is a choice, cost, and then the line is stored. estado_ stands for
// the window around the strip; the tests change its selected row, discount right and import mode
// as they go.
class PanelLinea : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemFijo a;
    a.costos[QStringLiteral("UND")] = Mt("10");
    fuente_.items[QStringLiteral("A")] = a;
    ItemFijo b;
    // The first unit of the list is the principal one, so B opens in CJ at 120 and UND at 12.5 is
    // its second choice.
    b.unidades = {QStringLiteral("CJ"), QStringLiteral("UND")};
    b.costos[QStringLiteral("CJ")] = Mt("120");
    b.costos[QStringLiteral("UND")] = Mt("12.5");
    fuente_.items[QStringLiteral("B")] = b;
    ItemFijo c;
    c.costos[QStringLiteral("UND")] = Mt("2");
    fuente_.items[QStringLiteral("C")] = c;
    estado_.inventario = QStringLiteral("DEF");
    estado_.titulo = QStringLiteral("Entrada de Mercancía");
    // With one warehouse there is nothing to choose, so Enter in the cost stores the line instead
    // of moving on to the warehouse list.
    panel_.LlenarDepositos({QStringLiteral("PRINCIPAL")}, QStringLiteral("PRINCIPAL"));
  }

  QLineEdit* item() { return panel_.cmbItem()->lineEdit(); }
  void teclear(QWidget* w, const QString& texto) {
    // Only a line edit is emptied first. The text then goes in key by key, so whatever filters the
    // keys of a field takes part, which setText would pass by.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    QTest::keyClicks(w, texto);
  }
  void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  // Item, quantity and cost, each confirmed with Enter.
  void renglon(const char* codigo, const char* cant) {
    teclear(item(), QString::fromLatin1(codigo));
    enter(item());
    // A fatal failure here leaves only this helper, not the test that called it, so the code is
    // printed to tell which line failed.
    ASSERT_TRUE(panel_.Entrada().RenglonCargado()) << codigo;
    teclear(panel_.txtCantidad(), QString::fromLatin1(cant));
    enter(panel_.txtCantidad());
    // The unit list is a stop on the way only when it holds more than one unit; the Enter is sent
    // for B and left out for A and C.
    if (panel_.cmbUnidad()->count() > 1) enter(panel_.cmbUnidad());
    // This Enter stores the line only while there is one warehouse and no discount right; with
    // either changed the focus would move on and the line would stay unsaved.
    enter(panel_.txtCU());
  }

  MensajesGuionados mensajes_;
  FuenteRenglonFija fuente_;
  EstadoVentanaMercanciaFijo estado_;
  clsRenglonESInventario coleccion_{impuestosDePrueba(), std::make_shared<ConsultasFijas>(fuente_),
                                    QStringLiteral("DEF")};
  // Declared last because it is built from the members above: they exist before the panel and are
  // destroyed after it.
  PanelLineaMercancia panel_{coleccion_, fuente_, estado_};
};

TEST_F(PanelLinea, SinArticuloLosCamposDeLaLineaEstanCerrados) {
  EXPECT_FALSE(panel_.txtCantidad()->isEnabled());
  EXPECT_FALSE(panel_.txtCU()->isEnabled());
  EXPECT_FALSE(panel_.bAgregar()->isEnabled());
  // The ampersands are part of the text and mark the shortcut letter. The Agregar caption changes
  // while a line is edited, so this is the one of a new line.
  EXPECT_EQ(panel_.bAgregar()->text(), QStringLiteral("A&gregar"));
  EXPECT_EQ(panel_.bElim()->text(), QStringLiteral("&Quitar"));
  EXPECT_EQ(panel_.bArticulo()->text(), QStringLiteral("Ar&tículo..."));
}

TEST_F(PanelLinea, EnterRecorreLosCamposYGuardaElRenglonDesdeElCosto) {
  QSignalSpy guardado(&panel_, &PanelLineaMercancia::RenglonGuardado);
  teclear(item(), QStringLiteral("a"));
  enter(item());
  // The field takes the code of the item found, not the lower-case letter typed.
  EXPECT_EQ(panel_.cmbItem()->currentText(), QStringLiteral("A"));
  EXPECT_EQ(panel_.txtDescripcion()->text(), QStringLiteral("ITEM A"));
  EXPECT_EQ(panel_.txtCantidad()->text(), QStringLiteral("1"));
  EXPECT_TRUE(panel_.bAgregar()->isEnabled());
  EXPECT_EQ(panel_.cmbUnidad()->currentText(), QStringLiteral("UND"));
  teclear(panel_.txtCantidad(), QStringLiteral("3"));
  enter(panel_.txtCantidad());
  // Enter in the quantity only confirms it and moves on; nothing is stored before the last field.
  EXPECT_EQ(coleccion_.Renglones(), 0);
  // One warehouse and no discount right: Enter in the cost stores it.
  enter(panel_.txtCU());
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).Cant, Mt("3"));
  // 3 units at the cost of 10 proposed by the item make 30; the cost was confirmed without typing
  // one.
  EXPECT_EQ(coleccion_.Linea(1).CostoTotal, Mt("30"));
  EXPECT_EQ(coleccion_.Linea(1).idDeposito, QStringLiteral("PRINCIPAL"));
  ASSERT_EQ(guardado.size(), 1);
  // The first argument of the signal is the row stored, counted from 1.
  EXPECT_EQ(guardado.at(0).at(0).toInt(), 1);
  EXPECT_FALSE(guardado.at(0).at(1).toBool());
  // Ready for the next line.
  EXPECT_TRUE(panel_.cmbItem()->currentText().isEmpty());
  EXPECT_FALSE(panel_.bAgregar()->isEnabled());
  EXPECT_TRUE(panel_.txtCantidad()->text().isEmpty());
}

TEST_F(PanelLinea, EnUnaVentanaActivaTrasGuardarElArticuloRecibeElSiguiente) {
  panel_.show();
  panel_.activateWindow();
  // A widget reports focus only while its window is active, so the focus checks below mean nothing
  // until this wait ends.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel_));
  teclear(item(), QStringLiteral("A"));
  enter(item());
  EXPECT_TRUE(panel_.txtCantidad()->hasFocus());
  EXPECT_FALSE(panel_.cmbItem()->isEnabled());  // the item stays as accepted
  enter(panel_.txtCantidad());
  EXPECT_TRUE(panel_.txtCU()->hasFocus());
  enter(panel_.txtCU());
  ASSERT_EQ(coleccion_.Renglones(), 1);
  // The item box has to be enabled again before it can take the focus; a disabled widget does not
  // accept it.
  EXPECT_TRUE(panel_.cmbItem()->isEnabled());
  EXPECT_TRUE(panel_.cmbItem()->hasFocus());
  teclear(item(), QStringLiteral("B"));
  enter(item());
  EXPECT_TRUE(panel_.Entrada().RenglonCargado());
  EXPECT_EQ(panel_.txtDescripcion()->text(), QStringLiteral("ITEM B"));
  // Two units: Enter in the quantity goes to the unit list.
  enter(panel_.txtCantidad());
  EXPECT_TRUE(panel_.cmbUnidad()->hasFocus());
}

TEST_F(PanelLinea, UnDescuentoEnPorcentajeGuardaElRenglonAlMomento) {
  // With the discount right, Enter in the cost no longer stores the line but goes on to the
  // discount.
  estado_.permisoDescuento = true;
  teclear(item(), QStringLiteral("A"));
  enter(item());
  teclear(panel_.txtCantidad(), QStringLiteral("3"));
  enter(panel_.txtCantidad());
  enter(panel_.txtCU());
  EXPECT_EQ(coleccion_.Renglones(), 0);  // on to the discount
  teclear(panel_.txtDescuento(), QStringLiteral("50"));
  // The percent key alone turns the 50 into an amount and stores the line, with no Enter after it:
  // 50 % of 10 is 5 a unit, and 15 for the 3 units.
  QTest::keyClick(panel_.txtDescuento(), '%');
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).DescuentoUnitario, Mt("5"));
  EXPECT_EQ(coleccion_.Linea(1).DescuentoTotal, Mt("15"));
}

TEST_F(PanelLinea, SinDerechoDeDescuentoElCampoNoSeEscribe) {
  teclear(item(), QStringLiteral("A"));
  enter(item());
  EXPECT_TRUE(panel_.txtDescuento()->isReadOnly());
  estado_.permisoDescuento = true;
  estado_.importacion = true;
  // The panel is told of the new mode here. The right to give discounts is now granted, so it is
  // the import mode that keeps the field closed.
  panel_.ActualizarModoImportacion();
  EXPECT_TRUE(panel_.txtDescuento()->isReadOnly());
}

TEST_F(PanelLinea, ElMasEnElCostoQuitaElImpuestoYGuarda) {
  teclear(item(), QStringLiteral("A"));
  enter(item());
  teclear(panel_.txtCU(), QStringLiteral("116"));
  // The plus key takes the cost typed as one with tax, 116 / 1.16 = 100, and stores the line at
  // once, as the percent key does in the discount.
  QTest::keyClick(panel_.txtCU(), '+');
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).CostoUnitario, Mt("100"));
}

TEST_F(PanelLinea, LaEdicionGuardaEnElRenglonRecordado) {
  renglon("A", "1");
  renglon("B", "2");
  renglon("C", "3");
  ASSERT_EQ(coleccion_.Renglones(), 3);
  QSignalSpy guardado(&panel_, &PanelLineaMercancia::RenglonGuardado);
  // The selected row counts from 1, so this is the line of B; 0 would mean that none is selected.
  estado_.seleccionado = 2;
  item()->clear();
  enter(item());  // empty item field, one row selected: put back
  EXPECT_EQ(panel_.bAgregar()->text(), QStringLiteral("&Modificar"));
  EXPECT_EQ(panel_.cmbItem()->currentText(), QStringLiteral("B"));
  EXPECT_EQ(panel_.txtCantidad()->text(), QStringLiteral("2"));
  // The row to write was fixed when the line was put back, so moving the selection must not send
  // the new quantity to row 3.
  estado_.seleccionado = 3;  // another row clicked meanwhile
  teclear(panel_.txtCantidad(), QStringLiteral("9"));
  enter(panel_.txtCantidad());
  enter(panel_.cmbUnidad());
  enter(panel_.txtCU());
  // Still three rows: an edited line replaces its own and is not added at the end.
  ASSERT_EQ(coleccion_.Renglones(), 3);
  EXPECT_EQ(coleccion_.Linea(2).Cant, Mt("9"));
  EXPECT_EQ(coleccion_.Linea(3).Cant, Mt("3"));
  ASSERT_EQ(guardado.size(), 1);
  EXPECT_EQ(guardado.at(0).at(0).toInt(), 2);
  EXPECT_FALSE(guardado.at(0).at(1).toBool());
  // Once the edit is stored the strip is back to adding, so the next item makes a new line.
  EXPECT_EQ(panel_.bAgregar()->text(), QStringLiteral("A&gregar"));
}

TEST_F(PanelLinea, SuprimirEnElArticuloVacioQuitaLaLineaSinPreguntar) {
  renglon("A", "1");
  renglon("B", "1");
  QSignalSpy quitado(&panel_, &PanelLineaMercancia::RenglonQuitado);
  estado_.seleccionado = 1;
  item()->clear();
  QTest::keyClick(item(), Qt::Key_Delete);
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).idItem, QStringLiteral("B"));
  EXPECT_EQ(quitado.size(), 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  estado_.seleccionado = 0;
  // With no row selected the collection is left alone and the user gets a message, titled with the
  // window's own title.
  panel_.QuitarRenglon();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Entrada de Mercancía"));
  EXPECT_EQ(coleccion_.Renglones(), 1);
}

TEST_F(PanelLinea, UnaCantidadEnteraNoAceptaDecimales) {
  teclear(item(), QStringLiteral("A"));
  enter(item());
  teclear(panel_.txtCantidad(), QStringLiteral("2,5"));
  // The comma is refused by itself and the keys after it still count, so the field reads 25 and
  // not 2.
  EXPECT_EQ(panel_.txtCantidad()->text(), QStringLiteral("25"));
}

TEST_F(PanelLinea, TabEnElArticuloLoValidaComoEnter) {
  teclear(item(), QStringLiteral("c"));
  QTest::keyClick(item(), Qt::Key_Tab);
  EXPECT_TRUE(panel_.Entrada().RenglonCargado());
  EXPECT_EQ(panel_.cmbItem()->currentText(), QStringLiteral("C"));
  // A code that is not found also drops the line loaded before it: C was accepted above, and after
  // this Tab no line is loaded.
  teclear(item(), QStringLiteral("NOEXISTE"));
  QTest::keyClick(item(), Qt::Key_Tab);
  EXPECT_FALSE(panel_.Entrada().RenglonCargado());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encuentra este artículo: NOEXISTE"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Entrada de Mercancía"));
}

TEST_F(PanelLinea, EnterEnElBotonAgregarGuardaLaLinea) {
  teclear(item(), QStringLiteral("A"));
  enter(item());
  // No other field is visited: the quantity 1 and the cost proposed by the item are good enough to
  // store the line.
  enter(panel_.bAgregar());
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).idItem, QStringLiteral("A"));
}

TEST_F(PanelLinea, LosMontosNoAceptanLetras) {
  teclear(item(), QStringLiteral("A"));
  enter(item());
  // Only the letter is dropped; the digits on both sides of it stay and join into 12.
  teclear(panel_.txtCU(), QStringLiteral("1x2"));
  EXPECT_EQ(panel_.txtCU()->text(), QStringLiteral("12"));
}

TEST_F(PanelLinea, OtraUnidadMuestraSuCostoYBorraElDescuento) {
  estado_.permisoDescuento = true;
  teclear(item(), QStringLiteral("B"));
  enter(item());
  // The boxes show numbers in the locale's form, so they are read back as numbers instead of being
  // compared as text.
  EXPECT_EQ(EntradaRenglonMercancia::LeerNumero(panel_.txtCU()->text()), Mt("120"));
  teclear(panel_.txtDescuento(), QStringLiteral("10"));
  // Confirmed with Enter, the 10 is an amount per unit; it is the percent key that makes a
  // percentage of it.
  enter(panel_.txtDescuento());
  ASSERT_EQ(coleccion_.Renglones(), 1);  // stored from the discount
  EXPECT_EQ(coleccion_.Linea(1).DescuentoUnitario, Mt("10"));
  teclear(item(), QStringLiteral("B"));
  enter(item());
  // Written straight into the line, so that there is a discount to lose when the unit changes.
  panel_.Entrada().LineaActual().DescuentoUnitario = Mt("10");
  ASSERT_EQ(panel_.cmbUnidad()->count(), 2);
  // The signal is sent by hand because setting the index from code does not emit activated, which
  // stands for a choice made by the user.
  emit panel_.cmbUnidad()->activated(1);
  EXPECT_EQ(panel_.Entrada().LineaActual().idUnidad, QStringLiteral("UND"));
  EXPECT_EQ(panel_.Entrada().LineaActual().CostoUnitario, Mt("12.5"));
  // The discount was given on a unit costing 120. Left on one of 12.5 it would take off most of
  // the cost, so it goes back to zero.
  EXPECT_EQ(panel_.Entrada().LineaActual().DescuentoUnitario, Mt("0"));
  EXPECT_EQ(EntradaRenglonMercancia::LeerNumero(panel_.txtCU()->text()), Mt("12.5"));
  EXPECT_EQ(EntradaRenglonMercancia::LeerNumero(panel_.txtDescuento()->text()), Mt("0"));
}

TEST_F(PanelLinea, EscapeAbandonaLaLineaSinGuardar) {
  teclear(item(), QStringLiteral("A"));
  enter(item());
  // The method is called directly, no key is sent. It answers true, and the store tried afterwards
  // finds no line loaded and adds nothing.
  EXPECT_TRUE(panel_.AbandonarRenglon());
  EXPECT_FALSE(panel_.bAgregar()->isEnabled());
  panel_.AgregarRenglon();
  EXPECT_EQ(coleccion_.Renglones(), 0);
}

TEST_F(PanelLinea, ElMenuDeLaListaOfreceEditarYQuitarSoloAlComponer) {
  MenuRenglonesMercancia menu(panel_);
  // The texts stand in the order of the menu's action numbers, since the loop asks for each action
  // by its position.
  const QStringList textos{QStringLiteral("&Modificar Renglon"), QStringLiteral("Quitar Renglon"),
                           QStringLiteral("Ar&tículo..."), QStringLiteral("Alternos y Códigos de &Barra"),
                           QStringLiteral("Precios de &Venta")};
  for (int i = 0; i < textos.size(); ++i) EXPECT_EQ(menu.Accion(i)->text(), textos[i]);
  // When the document is not being composed the two entries that change lines are disabled, while
  // the bar code entry stays open.
  menu.Preparar(false);
  EXPECT_FALSE(menu.Accion(MenuRenglonesMercancia::kModificar)->isEnabled());
  EXPECT_FALSE(menu.Accion(MenuRenglonesMercancia::kQuitar)->isEnabled());
  EXPECT_TRUE(menu.Accion(MenuRenglonesMercancia::kCodigosBarra)->isEnabled());
  menu.Preparar(true);
  EXPECT_TRUE(menu.Accion(MenuRenglonesMercancia::kModificar)->isEnabled());
  EXPECT_EQ(menu.defaultAction(), menu.Accion(MenuRenglonesMercancia::kModificar));
  // The edit entry puts the selected line back into the fields.
  renglon("A", "4");
  estado_.seleccionado = 1;
  menu.Accion(MenuRenglonesMercancia::kModificar)->trigger();
  EXPECT_TRUE(panel_.Entrada().EditandoRenglon());
  EXPECT_EQ(panel_.txtCantidad()->text(), QStringLiteral("4"));
  // The line is removed while it is still being edited, and the collection ends up empty.
  menu.Accion(MenuRenglonesMercancia::kQuitar)->trigger();
  EXPECT_EQ(coleccion_.Renglones(), 0);
}

// ------------------------------------------------ the item code completion

class CompletadorPanel : public PruebaEntradaDB {};

TEST_P(CompletadorPanel, LosCodigosSeLeenSoloAlTeclear) {
  FuenteRenglonMercanciaDB fuente(db_);
  clsRenglonESInventario coleccion(nullptr, std::make_shared<ConsultasMercanciaDB>(db_), QStringLiteral("DEF"));
  EstadoVentanaMercanciaFijo estado;
  PanelLineaMercancia panel(coleccion, fuente, estado);
  panel.PrepararCompletador(db_);
  ASSERT_NE(panel.Completador(), nullptr);
  // Preparing the completer reads nothing; the first key typed does the one read counted below.
  EXPECT_EQ(panel.Completador()->Lecturas(), 0);
  EXPECT_TRUE(panel.Completador()->Ofrecidos().isEmpty());
  QTest::keyClicks(panel.cmbItem()->lineEdit(), QStringLiteral("o"));
  EXPECT_EQ(panel.Completador()->Lecturas(), 1);
  // The hidden item is not offered.
  EXPECT_EQ(panel.Completador()->Ofrecidos(), QStringList{QStringLiteral("O'BRIEN")});
  QTest::keyClicks(panel.cmbItem()->lineEdit(), QStringLiteral("'"));
  EXPECT_EQ(panel.Completador()->Ofrecidos(), QStringList{QStringLiteral("O'BRIEN")});
  // Emptied first, so that the prefix is k alone; KIT and KITSER start with it and neither is
  // offered.
  panel.cmbItem()->lineEdit()->clear();
  QTest::keyClicks(panel.cmbItem()->lineEdit(), QStringLiteral("k"));
  EXPECT_TRUE(panel.Completador()->Ofrecidos().isEmpty());  // composites are no line
}

// Keys typed on the item box itself (as a display sends them) are taken by
// the strip once: one Enter on the code typed loads the item, and one Enter
// on the code chosen in the completion list loads that one.
TEST_P(CompletadorPanel, UnEnterTomaElArticuloTecleadoOElegido) {
  FuenteRenglonMercanciaDB fuente(db_);
  for (const bool delListado : {false, true}) {
    SCOPED_TRACE(delListado ? "from the list" : "typed");
    // Each pass has its own collection and panel, so an item loaded by the first cannot make the
    // second succeed.
    clsRenglonESInventario coleccion(nullptr, std::make_shared<ConsultasMercanciaDB>(db_), QStringLiteral("DEF"));
    EstadoVentanaMercanciaFijo estado;
    PanelLineaMercancia panel(coleccion, fuente, estado);
    panel.PrepararCompletador(db_);
    panel.show();
    panel.cmbItem()->setFocus();
    if (!delListado) {
      QTest::keyClicks(panel.cmbItem(), QStringLiteral("O'BRIEN"));
      QTest::keyClick(panel.cmbItem(), Qt::Key_Return);
    } else {
      QTest::keyClicks(panel.cmbItem(), QStringLiteral("o"));
      QAbstractItemView* lista = panel.Completador()->popup();
      ASSERT_TRUE(lista->isVisible());
      // The prefix leaves O'BRIEN as the only offer, so the first row is that item.
      lista->setCurrentIndex(lista->model()->index(0, 0));
      // The Enter goes to the list, which takes the keys while it is open, and must load the item
      // without a second Enter in the box.
      QTest::keyClick(lista, Qt::Key_Return);
    }
    EXPECT_TRUE(panel.Entrada().RenglonCargado());
    EXPECT_EQ(panel.Entrada().LineaActual().idItem, QStringLiteral("O'BRIEN"));
  }
}

VELMORA_EN_CADA_MOTOR(CompletadorPanel);



// A cost typed by the user, in the locale's own form, is the line's cost,
// whether the line is stored with Enter through the fields or with the
// Agregar button, in a shown and active window as the user has it.
class PanelLineaCostoTecleado : public PanelLinea,
                                public ::testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  void SetUp() override {
    PanelLinea::SetUp();
    // Both locales are global to the process, so they are kept here and put back in TearDown;
    // otherwise later tests would read and write numbers with a decimal comma.
    localeAnterior_ = QLocale();
    regionalAnterior_ = RegionalVelmora::locale();
    const QLocale es(QLocale::Spanish, QLocale::Venezuela);
    QLocale::setDefault(es);
    RegionalVelmora::establecer(es);
    // A second warehouse adds a stop: Enter in the cost now goes to the warehouse list, and the
    // Enter there stores the line.
    panel_.LlenarDepositos({QStringLiteral("PRINCIPAL"), QStringLiteral("SEGUNDO")}, QStringLiteral("PRINCIPAL"));
    panel_.show();
    panel_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel_));
  }
  void TearDown() override {
    QLocale::setDefault(localeAnterior_);
    RegionalVelmora::establecer(regionalAnterior_);
  }
  QLocale localeAnterior_;
  QLocale regionalAnterior_;
};

TEST_P(PanelLineaCostoTecleado, ElCostoTecleadoQuedaEnLaLinea) {
  // The first value picks the button or the keys to store the line, the second whether the window
  // loses and regains activation while the cost is typed.
  const auto [conBoton, reactivada] = GetParam();
  QTest::keyClicks(item(), QStringLiteral("A"));
  enter(item());
  ASSERT_TRUE(panel_.txtCantidad()->hasFocus());
  QTest::keyClicks(panel_.txtCantidad(), QStringLiteral("4"));
  enter(panel_.txtCantidad());
  ASSERT_TRUE(panel_.txtCU()->hasFocus());
  // The proposed cost is selected: typing replaces it.
  QTest::keyClicks(panel_.txtCU(), QStringLiteral("3,50"));
  EXPECT_EQ(panel_.txtCU()->text(), QStringLiteral("3,50"));
  if (reactivada) {
    // Another window over this one and gone: the focus comes back to the box.
    QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(panel_.txtCU(), &fuera);
    QFocusEvent vuelta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(panel_.txtCU(), &vuelta);
    EXPECT_EQ(panel_.txtCU()->text(), QStringLiteral("3,50"));
  }
  if (conBoton) {
    // The cost has not been confirmed with Enter at this point, so the button has to take the text
    // still standing in the box.
    QTest::mouseClick(panel_.bAgregar(), Qt::LeftButton);
  } else {
    enter(panel_.txtCU());
    ASSERT_TRUE(panel_.cmbDeposito()->hasFocus());
    enter(panel_.cmbDeposito());
  }
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).CostoUnitario, Mt("3.5"));
  EXPECT_EQ(coleccion_.Linea(1).Cant, Mt("4"));
  // 4 units at 3,50 make 14; the 10 proposed by the item would have made 40.
  EXPECT_EQ(coleccion_.Linea(1).CostoTotal, Mt("14"));
}

// Two yes-or-no values combined make four runs: keys or button, each with and without the change
// of window.
INSTANTIATE_TEST_SUITE_P(EnterOBoton, PanelLineaCostoTecleado, ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
