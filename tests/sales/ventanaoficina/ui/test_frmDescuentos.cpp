// The chained discount dialog under keys (offscreen): four percentages
// from 0 to 100, accepted or cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MensajesGuionados.h"
#include "entorno/RegionalVelmora.h"
#include "backoffice/ui/frmDescuentos.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class frmDescuentosPrueba : public ::testing::Test {
 protected:
  // Fixes the decimal point, so that "100.5" is read the same whatever the machine's locale.
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { RegionalVelmora::restablecer(); }
  MensajesGuionados mensajes;
};

TEST_F(frmDescuentosPrueba, PercentagesOutsideZeroToHundredKeepTheDialogOpen) {
  struct Caso {
    const char* nombre;
    std::array<const char*, 4> textos;
    bool aceptado;
    std::array<const char*, 4> factores;
    const char* combinado;
  };
  // One bad box refuses all four: in "negativo" the valid 10 in the first box also ends as factor
  // 0.
  const Caso casos[] = {
      {"10 y 10", {"10", "10", "0", "0"}, true, {"0.1", "0.1", "0", "0"}, "0.19"},
      {"cien", {"100", "0", "0", "0"}, true, {"1", "0", "0", "0"}, "1"},
      {"negativo", {"10", "-5", "0", "0"}, false, {"0", "0", "0", "0"}, "0"},
      {"sobre cien", {"0", "0", "0", "100.5"}, false, {"0", "0", "0", "0"}, "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new dialog for each case, so no factor or answer carries over from the one before.
    frmDescuentos d;
    d.show();
    QApplication::processEvents();
    // setText sends no key events, so the range check is exercised by the accept button.
    for (size_t i = 0; i < 4; ++i) d.txtDesc_[i]->setText(QString::fromLatin1(c.textos[i]));
    d.chkSustituir_->setChecked(true);
    QTest::mouseClick(d.bAceptar_, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(d.SeAcepto(), c.aceptado);
    EXPECT_EQ(d.isVisible(), !c.aceptado);
    for (qint32 i = 0; i < 4; ++i) EXPECT_EQ(d.Factor(i), M(c.factores[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(d.Calcular(), M(c.combinado));
    // Only indexes 0 to 3 hold a percentage; one past either end answers zero.
    EXPECT_EQ(d.Factor(4), Monto());
    EXPECT_EQ(d.Factor(-1), Monto());
    // The check box is reported even when the percentages were refused, unlike the factors.
    EXPECT_TRUE(d.QuitarTodo());
  }
}

TEST_F(frmDescuentosPrueba, CancelOrTheCloseBoxAnswerNothing) {
  // Both ways out must leave the same state, the cancel button and the window's own close.
  for (bool porCierre : {false, true}) {
    SCOPED_TRACE(porCierre);
    frmDescuentos d;
    d.show();
    d.txtDesc_[0]->setText(QStringLiteral("10"));
    if (porCierre)
      d.close();
    else
      QTest::mouseClick(d.bCancelar_, Qt::LeftButton);
    EXPECT_FALSE(d.SeAcepto());
    EXPECT_FALSE(d.isVisible());
    // The 10 typed above would be 0.1 had it been taken; zero shows that it was discarded.
    EXPECT_EQ(d.Factor(0), Monto());
  }
}

}  // namespace
