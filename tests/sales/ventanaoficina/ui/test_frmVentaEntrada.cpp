// The office sales window's entry strip driven by keys (offscreen, each
// engine): what "+" in the price box, "%" in the discount box and a
// negative quantity typed or pasted do to the line and to the sale.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "PruebaVentaOficina.h"
#include "formato/FormatoValores.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class frmVentaEntrada : public PruebaVentaOficina {};

// The general tax is 12 % and the default price list keeps four decimals.
TEST_P(frmVentaEntrada, EntryTable) {
  enum class Caja { Cantidad, Precio, Descuento };
  struct Caso {
    const char* nombre;
    std::set<qint32> derechos;
    Caja caja;
    const char* teclas;
    Qt::Key fin;
    bool pegar;        // the text is pasted, not typed
    const char* cant;  // the line being entered afterwards
    const char* precio;
    const char* mostrado;  // what the box shows afterwards
    int renglones;         // lines in the sale afterwards
    bool enfocada;         // the box keeps the focus (refused)
  };
  const Caso casos[] = {
      {"112+", {154}, Caja::Precio, "112", Qt::Key_Plus, false, "1", "100", "100.00", 0, false},
      {"100+ guarda los decimales de la lista",
       {154},
       Caja::Precio,
       "100",
       Qt::Key_Plus,
       false,
       "1",
       "89.2857",
       "89.29",
       0,
       false},
      {"10% agrega el renglon", {154, 266}, Caja::Descuento, "10", Qt::Key_Percent, false, "1", "50", "", 1, false},
      {"-3 pegado sin derecho", {}, Caja::Cantidad, "-3", Qt::Key_Tab, true, "1", "50", "-3", 0, true},
      {"-3 tecleado sin derecho", {}, Caja::Cantidad, "-3", Qt::Key_Tab, false, "3", "50", "3", 0, false},
      {"-3 pegado con derecho", {264}, Caja::Cantidad, "-3", Qt::Key_Tab, true, "-3", "50", "-3", 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    entorno_->permisos = {frmVenta::kPermisoVentana, 471};
    entorno_->permisos.insert(c.derechos.begin(), c.derechos.end());
    frmVenta& f = conLinea("50");
    QLineEdit* caja = c.caja == Caja::Cantidad ? f.txtCantidad_ : c.caja == Caja::Precio ? f.txtPU_ : f.txtDescuento_;
    enfocar(caja);
    ASSERT_TRUE(caja->hasFocus());
    caja->selectAll();
    if (c.pegar) {
      QApplication::clipboard()->setText(QString::fromLatin1(c.teclas));
      QTest::keySequence(caja, QKeySequence::Paste);
    } else {
      QTest::keyClicks(caja, QString::fromLatin1(c.teclas));
    }
    QTest::keyClick(caja, c.fin);
    QApplication::processEvents();
    EXPECT_EQ(f.Venta().Renglones().Renglones(), c.renglones);
    EXPECT_EQ(caja->hasFocus(), c.enfocada);
    if (c.renglones == 1) {
      // "%" takes the percentage and adds the line at once.
      const LineaVenta& agregada = f.Venta().Renglones().Linea(1);
      EXPECT_EQ(agregada.DescuentoUnitario, M("5"));
      EXPECT_EQ(agregada.PrecioUnitario, M(c.precio));
      EXPECT_TRUE(f.cmbItem_->hasFocus());
      continue;
    }
    EXPECT_EQ(f.LineaActual.Cant, M(c.cant));
    EXPECT_EQ(f.LineaActual.PrecioUnitario, M(c.precio));
    EXPECT_EQ(caja->text(), QString::fromLatin1(c.mostrado));
  }
}

// Adding from the quantity with a negative text pasted, even with the add
// button, is refused at the check of the boxes: nothing enters the sale.
TEST_P(frmVentaEntrada, TheAddButtonChecksThePastedQuantityToo) {
  frmVenta& f = conLinea("50");
  enfocar(f.txtCantidad_);
  QApplication::clipboard()->setText(QStringLiteral("-2"));
  f.txtCantidad_->selectAll();
  QTest::keySequence(f.txtCantidad_, QKeySequence::Paste);
  f.AgregarRenglonIngresado();
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  EXPECT_EQ(f.LineaActual.Cant, Monto(1));
  EXPECT_TRUE(f.txtCantidad_->hasFocus());
}


}  // namespace

namespace {

// A new line drops a document discount; a negative one (a return's) stays.
TEST_P(frmVentaEntrada, ANewLineDropsAPositiveDocumentDiscountOnly) {
  for (auto [antes, despues] : {std::pair{"10", "0"}, {"-10", "-10"}}) {
    SCOPED_TRACE(antes);
    frmVenta& f = conLinea("50");
    f.Venta().DescuentoGlobal(M(antes));
    f.AgregarRenglonIngresado();
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().DescuentoGlobal(), M(despues));
  }
}

// A listed line taken back with the left button is changed in place; any
// other button loads nothing.
TEST_P(frmVentaEntrada, AListedLineIsChangedInPlace) {
  frmVenta& f = conLinea("50");
  f.AgregarRenglonIngresado();
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  f.rpVenta_->selectRow(0);
  f.rpVenta_Click(Qt::MiddleButton);
  EXPECT_FALSE(f.ModificandoRenglon);
  f.rpVenta_Click(Qt::LeftButton);
  EXPECT_TRUE(f.ModificandoRenglon);
  EXPECT_EQ(f.bAgregar_->text(), QStringLiteral("&Modificar"));
  ASSERT_TRUE(f.txtCantidad_->hasFocus());
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("4"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, M("4"));
  EXPECT_FALSE(f.ModificandoRenglon);
  EXPECT_EQ(f.lbl_[11]->text(), QStringLiteral("R:1 / P:4"));
}

// A minus typed over a listed line's negative quantity, wholly selected,
// is dropped (the text already holds one) and the digit after it replaces
// the quantity: both keys stay in the quantity box, none reaches the item
// box, and the line is changed to the digit's quantity, still negative.
TEST_P(frmVentaEntrada, AMinusOverANegativeQuantityStaysInItsBox) {
  entorno_->permisos = {frmVenta::kPermisoVentana, 471, 264};
  frmVenta& f = conLinea("50");
  enfocar(f.txtCantidad_);
  QApplication::clipboard()->setText(QStringLiteral("-4"));
  f.txtCantidad_->selectAll();
  QTest::keySequence(f.txtCantidad_, QKeySequence::Paste);
  f.AgregarRenglonIngresado();
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  ASSERT_EQ(f.Venta().Renglones().Linea(1).Cant, M("-4"));
  f.rpVenta_->selectRow(0);
  f.rpVenta_Click(Qt::LeftButton);
  const QString articulo = f.cmbItem_->currentText();
  ASSERT_TRUE(f.txtCantidad_->hasFocus());
  ASSERT_EQ(f.txtCantidad_->text(), QStringLiteral("-4"));
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("-1"));
  EXPECT_TRUE(f.txtCantidad_->hasFocus());
  EXPECT_EQ(f.txtCantidad_->text(), QStringLiteral("1"));
  EXPECT_EQ(f.cmbItem_->currentText(), articulo);
  EXPECT_TRUE(f.ModificandoRenglon);
}

VELMORA_EN_CADA_MOTOR(frmVentaEntrada);

}  // namespace
