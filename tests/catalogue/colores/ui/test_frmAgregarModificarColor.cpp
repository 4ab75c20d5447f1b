// The colour window as a user drives it: the picker it shows inside is part
// of the window, so Esc in it closes the whole window (saving nothing)
// rather than taking the picker off and leaving an empty window.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLineEdit>
#include <QTest>

#include "PruebaCatalogo.h"
#include "colores/AlmacenColores.h"
#include "colores/ui/frmAgregarModificarColor.h"

namespace {

class VentanaColorPrueba : public PruebaCatalogo {
 protected:
  int colores() { return entero(QStringLiteral("SELECT COUNT(*) FROM Colores")); }
};

TEST_P(VentanaColorPrueba, EscEnElSelectorCierraLaVentanaSinGuardar) {
  const int antes = colores();
  frmAgregarModificarColor f(db_);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_TRUE(f.cp1()->isVisible());
  f.cp1()->setCurrentColor(QColor(12, 34, 56));
  f.txtDescripcion()->setText(QStringLiteral("AZUL NOCHE"));
  // Esc where the focus is after a click on the picker's colours.
  QWidget* enSelector = f.cp1()->focusWidget() ? f.cp1()->focusWidget() : f.cp1();
  enSelector->setFocus();
  QTest::keyClick(enSelector, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_EQ(colores(), antes);

  // Opened again, the picker is there to choose from.
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_TRUE(f.cp1()->isVisible());
}

TEST_P(VentanaColorPrueba, AceptarGuardaElColorConSuNombre) {
  frmAgregarModificarColor f(db_);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.cp1()->setCurrentColor(QColor(12, 34, 56));
  f.txtDescripcion()->setText(QStringLiteral("azul noche"));
  f.txtDescripcion()->setFocus();
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Return);
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.Color(), AlmacenColores::Clave(12, 34, 56));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Colores WHERE idColor = '") + f.Color() + u'\''),
            AlmacenColores::NombreColor(QStringLiteral("azul noche")));
}

VELMORA_EN_CADA_MOTOR(VentanaColorPrueba);

}  // namespace
