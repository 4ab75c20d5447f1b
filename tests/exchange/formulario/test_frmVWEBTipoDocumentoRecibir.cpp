// The document choice dialog: the kinds offered by the branch's
// capabilities and the one chosen at the start, the digits-only number box
// of at most nine digits, Enter, Esc and the two buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "../punto/PruebaPunto.h"
#include "ui/CamposFormulario.h"
#include "intercambio/ui/frmVWEBTipoDocumentoRecibir.h"

namespace {

// Shows the document choice dialog against a test database and checks what it offers, types and
// returns. Each test first writes the branch's two receiving flags with recibe, because the
// options enabled and the one chosen depend on them, and then builds a dialog of its own. Tests
// that type or press keys show the window through mostrar, so that the focus is in the number box.
// The beep is replaced by a counter that lives in the fixture, which ties its installation to
// SetUp and its removal to TearDown.
class TipoDocumentoRecibir : public PruebaPunto {
 protected:
  TipoDocumentoRecibir() : PruebaPunto(QStringLiteral("formulario")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    // A skip or a fatal failure in the base leaves only the base's SetUp, so this one has to look
    // for it and stop by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
  }
  void TearDown() override {
    // The installed beep holds a pointer to this fixture, so it must go before the fixture is
    // destroyed.
    CamposFormulario::establecerPitido({});
    PruebaPunto::TearDown();
  }
  void recibe(bool compras, bool pedidos) {
    sql(QStringLiteral("UPDATE CompaniasSede SET PtoVelmoraRecibeCompraProductos = ?, "
                       "PtoVelmoraRecibePedidosInventario = ? WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'"),
        {compras, pedidos});
  }
  // The dialog shown, with the focus in the number box.
  static void mostrar(frmVWEBTipoDocumentoRecibir& d) {
    d.show();
    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    d.txtNumero()->setFocus();
    // Focus changes arrive as events, so they are delivered here before the test types or looks at
    // the default button.
    QApplication::processEvents();
  }

  // Beeps since the last reset; the typing test sets it back to 0 just before its keys.
  int pitidos_ = 0;
};

TEST_P(TipoDocumentoRecibir, LasCapacidadesDecidenLasOpcionesYLaElegida) {
  const struct {
    const char* caso;
    const char* sede;
    bool compras, pedidos;
    bool formOK;
    bool habilitadas[3];
    int elegida;  // -1: none
    qint32 tipo;
  } casos[] = {
      {"orders only", "DEF", false, true, true, {false, false, true}, 2, 2},
      {"purchases only", "DEF", true, false, true, {true, true, false}, 0, 0},
      {"both", "DEF", true, true, true, {true, true, true}, 0, 0},
      {"neither", "DEF", false, false, false, {false, false, false}, -1, 2},
      {"no branch row", "NOPE", true, true, false, {false, false, false}, -1, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The flags always go to branch DEF. The "no branch row" case sets both to true and still
    // expects nothing enabled, since the dialog is opened for NOPE.
    recibe(c.compras, c.pedidos);
    frmVWEBTipoDocumentoRecibir d(punto_, QStringLiteral("DEF"), QString::fromLatin1(c.sede));
    EXPECT_EQ(d.FormOK(), c.formOK);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d.OpMovimiento(i)->isEnabled(), c.habilitadas[i]) << i;
      EXPECT_EQ(d.OpMovimiento(i)->isChecked(), i == c.elegida) << i;
    }
    // With nothing chosen the type is still 2, the same as for "orders only", so the type alone
    // does not tell a usable dialog from a refused one; FormOK does.
    EXPECT_EQ(d.tipo(), c.tipo);
    EXPECT_FALSE(d.SeAcepto());
  }
}

TEST_P(TipoDocumentoRecibir, CadaOpcionDaSuTipo) {
  recibe(true, true);
  frmVWEBTipoDocumentoRecibir d(punto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  // The dialog starts on option 0 when both flags are set, so 0 comes last and each step is a real
  // change.
  for (qint32 i : {1, 2, 0}) {
    d.OpMovimiento(i)->setChecked(true);
    EXPECT_EQ(d.tipo(), i);
  }
}

TEST_P(TipoDocumentoRecibir, LaCajaDelNumeroSoloTomaNueveDigitos) {
  recibe(true, false);
  const struct {
    const char* caso;
    const char* previo;
    const char* tecleado;
    const char* queda;
    int pitidos;
  } casos[] = {
      {"digits", "", "123", "123", 0},
      {"letters", "12", "ab", "12", 2},
      {"minus sign", "12", "-", "12", 1},
      {"blank and dot", "7", " .", "7", 2},
      {"tenth digit", "123456789", "0", "123456789", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmVWEBTipoDocumentoRecibir d(punto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    mostrar(d);
    d.txtNumero()->setText(QString::fromLatin1(c.previo));
    // The cursor goes to the end with nothing selected, so the keys add to the earlier text
    // instead of replacing it.
    d.txtNumero()->end(false);
    pitidos_ = 0;
    QTest::keyClicks(d.txtNumero(), QString::fromLatin1(c.tecleado));
    EXPECT_EQ(d.txtNumero()->text(), QString::fromLatin1(c.queda));
    // Each refused character beeps once, so "ab" gives 2, while a tenth digit is dropped without a
    // beep.
    EXPECT_EQ(pitidos_, c.pitidos);
    QTest::keyClick(d.txtNumero(), Qt::Key_Backspace);
    // Backspace must get past the digit filter: "123" becomes "12". The qMin keeps the cut within
    // the text's length, which chopped requires.
    EXPECT_EQ(d.txtNumero()->text(), QString::fromLatin1(c.queda).chopped(qMin<qsizetype>(1, qstrlen(c.queda))));
    d.hide();
  }
}

TEST_P(TipoDocumentoRecibir, AceptarYCancelar) {
  recibe(true, true);
  const struct {
    const char* caso;
    const char* numero;
    int accion;  // 0 Enter in the box, 1 "Aceptar", 2 "Cancelar", 3 Esc
    bool acepta;
    const char* queda;
  } casos[] = {
      {"Enter in the box", "1500", 0, true, "1500"},
      {"Aceptar", "42", 1, true, "42"},
      {"zero", "0", 1, true, "0"},
      {"empty", "", 1, true, ""},
      {"Cancelar", "42", 2, false, "42"},
      {"Esc", "42", 3, false, "42"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    frmVWEBTipoDocumentoRecibir d(punto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    // Option 1 is not the starting one, so the type checked at the end proves that the choice
    // outlives the closing of the dialog.
    d.OpMovimiento(1)->setChecked(true);
    mostrar(d);
    d.txtNumero()->setText(QString::fromLatin1(c.numero));
    // Only the number box makes "Aceptar" the default button.
    EXPECT_TRUE(d.bAceptar()->isDefault());
    switch (c.accion) {
      case 0:
        QTest::keyClick(d.txtNumero(), Qt::Key_Return);
        break;
      case 1:
        QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
        break;
      case 2:
        QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
        break;
      default:
        QTest::keyClick(&d, Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.SeAcepto(), c.acepta);
    EXPECT_EQ(d.tipo(), 1);
    // Number and type stay readable after a cancel too, so SeAcepto is what separates the two
    // outcomes. An empty box is accepted just like "0".
    EXPECT_EQ(d.txtNumero()->text(), QString::fromLatin1(c.queda));
  }
}

TEST_P(TipoDocumentoRecibir, FueraDeLaCajaAceptarDejaDeSerElPredeterminado) {
  recibe(true, true);
  frmVWEBTipoDocumentoRecibir d(punto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  mostrar(d);
  d.txtNumero()->setText(QStringLiteral("77"));
  d.txtNumero()->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(d.bAceptar()->isDefault());
  // Moving the focus to an option takes the default mark off the button; coming back to the box
  // must restore it.
  d.OpMovimiento(0)->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(d.bAceptar()->isDefault());
  // Entering the box again selects its text.
  d.txtNumero()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(d.txtNumero()->selectedText(), QStringLiteral("77"));
  EXPECT_TRUE(d.bAceptar()->isDefault());
}

// The TEST_P cases above run only once the suite is instantiated.
VELMORA_EN_CADA_MOTOR(TipoDocumentoRecibir);

}  // namespace
