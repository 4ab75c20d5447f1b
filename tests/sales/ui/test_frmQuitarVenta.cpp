// The removal window (offscreen): "Aceptar" waits for a reason; the chosen
// reason's number and the comment are what it answers.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/frmQuitarVenta.h"

TEST(frmQuitarVenta, AReasonIsRequiredAndAnsweredWithTheComment) {
  frmQuitarVenta f({{2, QStringLiteral("Demora")}, {5, QStringLiteral("Error")}}, true);
  f.show();
  QPushButton* aceptar = f.Botones()->button(QDialogButtonBox::Ok);
  EXPECT_FALSE(aceptar->isEnabled());
  EXPECT_EQ(f.Razon(), 0);
  f.lRazones()->setCurrentRow(1);
  EXPECT_TRUE(aceptar->isEnabled());
  f.txtComentarios()->setPlainText(QStringLiteral("se quemó"));
  aceptar->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Razon(), 5);
  EXPECT_EQ(f.Comentarios(), "se quemó");
}
