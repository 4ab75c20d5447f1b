// The cheque format window: what it shows, and that only "&Guardar" with
// five whole numbers stores anything.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AyudaOpciones.h"
#include "cheques/ui/frmFormatoChequeIF.h"

using namespace ayuda_opciones;

namespace {

// Drives the dialog through its own widgets and compares two views of the outcome: the text in the
// five front boxes and the values stored under IFBMC. The tests open the window on the fixture's
// zel, edit boxes by index, press a button or call the save directly, then look at storage and the
// recorded messages.
class FormatoCheque : public PruebaOpciones {
 protected:
  QStringList mostrados(const frmFormatoChequeIF& f) {
    QStringList r;
    for (int i = 0; i < 5; ++i) r << f.Frontal(i)->text();
    return r;
  }
  // True as soon as one of the five values exists, so a false answer also rules out a partial
  // save.
  bool algoGuardado() {
    for (int i = 0; i < 5; ++i)
      if (leido(QStringLiteral("IFBMC"), EspaciosChequeIF::NombreValor(i))) return true;
    return false;
  }
  const QStringList kPredeterminados{"0", "2", "2", "3", "2"};
};

TEST_F(FormatoCheque, RestablecerYCancelarNoGuardanNada) {
  frmFormatoChequeIF f(zel);
  EXPECT_EQ(mostrados(f), kPredeterminados);
  // 9 differs from the default 2, so the comparison after the click fails unless the reset
  // rewrites the box.
  f.Frontal(2)->setText(QStringLiteral("9"));
  f.BotonRestablecer()->click();
  EXPECT_EQ(mostrados(f), kPredeterminados);
  f.Frontal(4)->setText(QStringLiteral("8"));
  f.BotonCancelar()->click();
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(algoGuardado());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(FormatoCheque, GuardarEscribeYLoVuelveAMostrar) {
  {
    frmFormatoChequeIF f(zel);
    f.Frontal(0)->setText(QStringLiteral("1"));
    f.Frontal(4)->setText(QStringLiteral("12"));
    f.BotonGuardar()->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Configuración Impresión Cheques"));
  }
  // The first window is already destroyed, so these texts can only come from storage; boxes 1 to 3
  // were not edited and read 2, 2, 3.
  frmFormatoChequeIF otra(zel);
  EXPECT_EQ(mostrados(otra), (QStringList{"1", "2", "2", "3", "12"}));
}

TEST_F(FormatoCheque, UnaCajaSinNumeroNoDejaGuardar) {
  frmFormatoChequeIF f(zel);
  // The boxes take digits only; an emptied box is what can still reach saving.
  f.Frontal(1)->clear();
  QTest::keyClicks(f.Frontal(1), QStringLiteral("x-"));
  EXPECT_TRUE(f.Frontal(1)->text().isEmpty());
  QTest::keyClicks(f.Frontal(1), QStringLiteral("4"));
  EXPECT_EQ(f.Frontal(1)->text(), QStringLiteral("4"));
  f.Frontal(3)->clear();
  // Box 1 holds 4 and the others their defaults, so the empty box 3 alone causes the refusal.
  EXPECT_FALSE(f.GuardarEspacios());
  EXPECT_FALSE(algoGuardado());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
