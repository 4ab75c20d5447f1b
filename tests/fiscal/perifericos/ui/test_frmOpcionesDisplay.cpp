// The welcome lines' window: as wide as the display, Enter moves on, and
// closing or cancelling keeps nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "perifericos/ui/frmOpcionesDisplay.h"

// Drives the window with keys and clicks and checks what it keeps: a text box holds no more
// characters than the display has columns, and SeCancelo tells whether the user gave up. Accepting
// hides the window and leaves it false; the cancel button and closing the window both leave it
// true.
TEST(frmOpcionesDisplay, LasLineasNoPasanDelAnchoDelVisor) {
  for (const int columnas : {16, 20}) {
    frmOpcionesDisplay f(columnas);
    for (int i = 0; i < 4; ++i) {
      f.txtTextoCaja(i)->clear();
      // Of the 23 characters typed, only the first 16 or 20 fit.
      QTest::keyClicks(f.txtTextoCaja(i), QStringLiteral("12345678901234567890XYZ"));
      EXPECT_EQ(f.txtTextoCaja(i)->text().size(), columnas) << i;
    }
  }
}

TEST(frmOpcionesDisplay, AceptarCancelarYCerrar) {
  {
    frmOpcionesDisplay f(20);
    f.show();
    f.bAceptar()->click();
    EXPECT_FALSE(f.SeCancelo);
    EXPECT_FALSE(f.isVisible());
  }
  {
    frmOpcionesDisplay f(20);
    f.show();
    f.bCancelar()->click();
    EXPECT_TRUE(f.SeCancelo);
  }
  {
    frmOpcionesDisplay f(20);
    f.show();
    f.close();
    EXPECT_TRUE(f.SeCancelo);
  }
}

TEST(frmOpcionesDisplay, EnterPasaAlSiguienteTexto) {
  frmOpcionesDisplay f(20);
  f.show();
  // Keyboard focus needs an active window, so it is activated and its events handled before Enter.
  f.activateWindow();
  f.txtTextoCaja(0)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(f.txtTextoCaja(0), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(f.txtTextoCaja(1)->hasFocus());
  EXPECT_FALSE(f.isHidden()) << "Enter does not close the window";
}
