// The office sales window's function keys and closing (offscreen, each
// engine).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PruebaVentaOficina.h"

namespace {

class frmVentaTeclas : public PruebaVentaOficina {};

TEST_P(frmVentaTeclas, KeysThatDoNothingOrBeep) {
  struct Caso {
    const char* nombre;
    bool componiendo;
    Qt::Key tecla;
    bool usada;
    int pitidos;
  };
  const Caso casos[] = {
      {"F5 sin 408 pita", true, Qt::Key_F5, true, 1},
      {"Av Pag componiendo", true, Qt::Key_PageDown, false, 0},
      {"Re Pag componiendo", true, Qt::Key_PageUp, false, 0},
      {"F9 con validar apagado", true, Qt::Key_F9, false, 0},
      {"F11 sin derecho a validar", true, Qt::Key_F11, false, 0},
      {"F8 no hace nada", true, Qt::Key_F8, false, 0},
      {"F9 sin componer", false, Qt::Key_F9, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmVenta& f = c.componiendo ? ventanaConVenta() : ventana();
    const int antes = f.PitidosDados();
    EXPECT_EQ(f.Form_KeyUp(c.tecla, Qt::NoModifier), c.usada);
    EXPECT_EQ(f.PitidosDados() - antes, c.pitidos);
    EXPECT_EQ(f.Agregar(), c.componiendo);
  }
}

// The close box hides the window with its sale; it stays loaded.
// With the list of matching customers open, the first Enter opens the
// sale: for the code typed and for a customer chosen in the list.
TEST_P(frmVentaTeclas, TheFirstEnterInTheOpenCustomerListOpensTheSale) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C001', 'UNO')")));
  for (const bool elegido : {false, true}) {
    SCOPED_TRACE(elegido ? "chosen in the list" : "typed");
    frmVenta& f = ventana();
    QLineEdit* e = f.cmbCodigo()->lineEdit();
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, elegido ? QStringLiteral("c0") : QStringLiteral("c001"));
    QAbstractItemView* lista = f.cmbCodigo()->completer()->popup();
    ASSERT_TRUE(lista->isVisible());
    if (elegido) lista->setCurrentIndex(lista->model()->index(0, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(f.Agregar());
    EXPECT_TRUE(f.CampoMostrar());
    EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("C001"));
  }
}

// With the list of matching items open under "Artículo", the first Enter
// takes the item, as it does with the list closed: typed, chosen, or the
// only one the list offers though not highlighted, the code is looked up at
// once and no second Enter is needed. With several offered and none
// highlighted the text typed is looked up, as in the box.
TEST_P(frmVentaTeclas, TheFirstEnterInTheOpenItemListTakesTheItem) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
      "INSERT INTO Items (idItem, Descripcion, Activo) VALUES ('R100', 'REPUESTO', 1), ('S100', 'SACO', 1), "
      "('S200', 'SILLA', 1)")));
  struct Caso {
    const char* nombre;
    const char* teclas;
    bool elegido;
    const char* tomado;
    const char* mensaje;  // nullptr: the item's own (it has no sale unit)
  };
  const Caso casos[] = {
      {"typed", "r100", false, "R100", nullptr},
      {"chosen in the list", "r1", true, "R100", nullptr},
      {"the only one offered", "r1", false, "R100", nullptr},
      {"several offered, none highlighted", "s", false, "S", "No se encuentra este artículo: s"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmVenta& f = ventanaConVenta();
    mensajes.limpiar();
    QLineEdit* e = f.cmbItem_->lineEdit();
    enfocar(e);
    QTest::keyClicks(e, QString::fromLatin1(c.teclas));
    QAbstractItemView* lista = f.cmbItem_->completer()->popup();
    ASSERT_TRUE(lista->isVisible());
    if (c.elegido) lista->setCurrentIndex(lista->model()->index(0, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(f.cmbItem_->currentText().toUpper(), QString::fromLatin1(c.tomado));
    // The item was looked up: R100 has no sale unit, and says so.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    if (c.mensaje)
      EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.mensaje));
    else
      EXPECT_FALSE(mensajes.ultima().texto.startsWith(QStringLiteral("No se encuentra"))) << mensajes.ultima().texto.toStdString();
  }
}

TEST_P(frmVentaTeclas, TheCloseBoxOnlyHides) {
  frmVenta& f = ventanaConVenta();
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Cargado());
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("DEF"));
}

// A new sale with lines is not dropped unasked by the close box or a click
// on "Cerrar": what to do with it is asked, with the hold offered, and the
// answer is done; cancelled, the window stays with its sale. A sale without
// lines goes without a question.
TEST_P(frmVentaTeclas, ClosingANewSaleWithLinesAsksWhatToDoWithIt) {
  enum class Cierre { Caja, Boton };
  struct Caso {
    const char* nombre;
    Cierre cierre;
    qint32 respuesta;  // -1: the question cancelled
    bool visible;
    int descargas;
    int renglones;  // left on the window
  };
  const Caso casos[] = {
      {"close box, cancelled", Cierre::Caja, -1, true, 0, 1},
      {"close box, close", Cierre::Caja, 3, false, 1, 0},
      {"close box, abandon and clear", Cierre::Caja, 1, true, 0, 0},
      {"Cerrar clicked, cancelled", Cierre::Boton, -1, true, 0, 1},
      {"Cerrar clicked, close", Cierre::Boton, 3, false, 1, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmVenta& f = conLinea("50");
    f.AgregarRenglonIngresado();
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    std::vector<bool> ofrecida;
    f.PreguntarAccionCierre = [&](bool espera) {
      ofrecida.push_back(espera);
      return c.respuesta;
    };
    if (c.cierre == Cierre::Caja) {
      f.close();
    } else {
      enfocar(f.bCancelar_);
      QTest::mouseClick(f.bCancelar_, Qt::LeftButton);
    }
    QApplication::processEvents();
    EXPECT_EQ(ofrecida, std::vector<bool>{true}) << "asked once, with the hold offered";
    EXPECT_EQ(f.isVisible(), c.visible);
    EXPECT_EQ(f.Descargas(), c.descargas);
    EXPECT_EQ(f.VentaActual ? f.Venta().Renglones().Renglones() : 0, c.renglones);
  }
  for (const Cierre cierre : {Cierre::Caja, Cierre::Boton}) {
    SCOPED_TRACE(cierre == Cierre::Caja ? "no lines, close box" : "no lines, Cerrar clicked");
    frmVenta& f = ventanaConVenta();
    bool preguntado = false;
    f.PreguntarAccionCierre = [&](bool) {
      preguntado = true;
      return -1;
    };
    if (cierre == Cierre::Caja) {
      f.close();
    } else {
      enfocar(f.bCancelar_);
      QTest::mouseClick(f.bCancelar_, Qt::LeftButton);
    }
    EXPECT_FALSE(preguntado);
    EXPECT_FALSE(f.isVisible());
  }
}

TEST_P(frmVentaTeclas, ThePromptPaymentTotalShowsWhenNotZero) {
  frmVenta& f = ventanaConVenta();
  for (auto [monto, visible] : {std::pair{Monto(), false}, {Monto(5), true}, {-Monto(5), true}}) {
    f.MostrarTotalPrP(monto);
    EXPECT_EQ(f.txtTPrP_->isVisible(), visible);
    EXPECT_EQ(f.lblTPrP_->isVisible(), visible);
  }
}

// Never smaller than its least size; only the first showing brings it
// forward.
TEST_P(frmVentaTeclas, TheLeastSizeAndTheFirstActivation) {
  frmVenta& f = ventana();
  EXPECT_TRUE(f.ActivadaUnaVez);
  f.resize(100, 100);
  QApplication::processEvents();
  EXPECT_GE(f.width(), frmVenta::kAnchoMinimo / 15);
  EXPECT_GE(f.height(), frmVenta::kAltoMinimo / 15);
}

VELMORA_EN_CADA_MOTOR(frmVentaTeclas);

}  // namespace
