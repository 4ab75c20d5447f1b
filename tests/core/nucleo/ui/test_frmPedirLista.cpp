// The pick-one list window: what it shows, and how each way out answers.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ListaDePrueba.h"
#include "nucleo/ui/frmPedirLista.h"

namespace {

// Preselects "NTE", which is row 1 of the three. Rows 0 and 2 are then free to stand for a choice
// made by the user, with an answer that differs from the preselected one.
class VentanaPedirLista : public ListaDePrueba {
 protected:
  void SetUp() override {
    ListaDePrueba::SetUp();
    llenar(lista, QStringLiteral("NTE"));
  }
  ModeloPedirLista lista;
};

TEST_F(VentanaPedirLista, MuestraLosTextosConLaFilaPreseleccionada) {
  frmPedirLista v(lista);
  ASSERT_EQ(v.liValores()->count(), 3);
  // The window shows the second column, while the model answers with the key from the first: "Sur"
  // on screen, "SUR" as the answer.
  EXPECT_EQ(v.liValores()->item(2)->text(), QStringLiteral("Sur"));
  EXPECT_EQ(v.liValores()->currentRow(), 1);
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Seleccionar Categoría"));
  EXPECT_EQ(v.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(v.bCancelar()->text(), QStringLiteral("&Cancelar"));
  EXPECT_TRUE(v.bAceptar()->isDefault());
  EXPECT_FALSE(v.windowIcon().isNull());

  // An empty caption leaves the default title in place instead of blanking it.
  v.Caption(QString());
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Seleccionar Categoría"));
  v.Caption(QStringLiteral("Seleccionar Sede"));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Seleccionar Sede"));
  // Shown first because a child widget reports itself as not visible while its window is hidden,
  // which would make the prompt check pass for the wrong reason.
  v.show();
  EXPECT_FALSE(v.lblPrompt()->isVisible());
  // Setting a prompt must reveal the label even when the window is already open.
  v.Prompt(QStringLiteral("Seleccionar sede para entrega"));
  EXPECT_TRUE(v.lblPrompt()->isVisible());
  EXPECT_EQ(v.lblPrompt()->text(), QStringLiteral("Seleccionar sede para entrega"));
}

TEST_F(VentanaPedirLista, AceptarYDobleClicDejanLaFilaElegida) {
  {
    // Scoped so that the first window is gone before a second one opens on the same model.
    frmPedirLista v(lista);
    v.show();
    v.liValores()->setCurrentRow(2);
    QTest::mouseClick(v.bAceptar(), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.SeCancelo());
    EXPECT_EQ(lista.Respuesta(), QStringLiteral("SUR"));
  }
  frmPedirLista v(lista);
  v.show();
  // The item rectangle below is used for real mouse positions, so the window has to be on screen
  // and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  QListWidgetItem* item = v.liValores()->item(0);
  const QRect r = v.liValores()->visualItemRect(item);
  // Item rectangles are in viewport coordinates, so the clicks go to the viewport and not to the
  // list. The model still holds "SUR" from the first window, so "DEF" at the end proves that the
  // double click accepted row 0.
  QTest::mouseClick(v.liValores()->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(v.liValores()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(v.SeCancelo());
  EXPECT_EQ(lista.Respuesta(), QStringLiteral("DEF"));
}

TEST_F(VentanaPedirLista, CancelarEscYCierreCancelanSiSePuede) {
  enum Via { Boton, Esc, Cierre };
  for (Via via : {Boton, Esc, Cierre}) {
    SCOPED_TRACE(via);
    frmPedirLista v(lista);
    v.show();
    // The selection is moved before leaving; otherwise "NTE" as the answer would not show that
    // cancelling drops the move.
    v.liValores()->setCurrentRow(2);
    if (via == Boton) QTest::mouseClick(v.bCancelar(), Qt::LeftButton);
    if (via == Esc) QTest::keyClick(&v, Qt::Key_Escape);
    if (via == Cierre) v.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(v.SeCancelo());
    // The list keeps the preselected row: nothing was chosen.
    EXPECT_EQ(lista.Respuesta(), QStringLiteral("NTE"));
  }
}

// Where cancelling is not allowed, Esc is ignored and closing the window counts as accepting the
// current row, so the caller gets an answer: row 0 gives "DEF".
TEST_F(VentanaPedirLista, SinCancelarEscNoHaceNadaYElCierreAcepta) {
  frmPedirLista v(lista);
  v.PermitirCancelar(false);
  v.show();
  v.liValores()->setCurrentRow(0);
  QTest::keyClick(&v, Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.SeCancelo());
  v.close();
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(v.SeCancelo());
  EXPECT_EQ(lista.Respuesta(), QStringLiteral("DEF"));
}

TEST_F(VentanaPedirLista, EnPantallaTactilLetraDeCatorce) {
  frmPedirLista v(lista);
  // Taken before touch mode is switched on, since the button height is checked as growth and not
  // as a fixed size.
  const int alto = v.bAceptar()->minimumHeight();
  v.ActivarTouch();
  EXPECT_EQ(v.liValores()->font().pointSize(), 14);
  EXPECT_GT(v.bAceptar()->minimumHeight(), alto);
}

}  // namespace
