// The table window as a waiter uses it (offscreen): accepting with no row
// chosen says so and stays open; a chosen row, by button or double tap,
// answers its index; cancelling answers nothing.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>

#include "MensajesGuionados.h"
#include "restaurante/ui/frmSeleccionarMesa.h"

namespace {

std::vector<MesaLibre> mesas() {
  return {{QStringLiteral("SALON"), QStringLiteral("M1"), QStringLiteral("Ventana")},
          {QStringLiteral("TERRAZA"), QStringLiteral("T4"), QStringLiteral("Esquina")}};
}

TEST(frmSeleccionarMesa, ANoChoiceIsRefusedAndAChosenRowIsAnswered) {
  MensajesGuionados mensajes;
  mensajes.responder(vb::OK);
  frmSeleccionarMesa f(mesas());
  f.show();
  ASSERT_EQ(f.Tabla()->rowCount(), 2);
  EXPECT_EQ(f.Tabla()->item(1, 1)->text(), "T4");
  EXPECT_EQ(f.Elegida(), -1);
  f.Botones()->button(QDialogButtonBox::Ok)->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, "Debe seleccionar un elemento la lista");
  EXPECT_EQ(f.result(), 0);
  EXPECT_TRUE(f.isVisible());

  f.Tabla()->selectRow(1);
  EXPECT_EQ(f.Elegida(), 1);
  f.Botones()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(frmSeleccionarMesa, ADoubleTapTakesTheRowAndCancelAnswersNothing) {
  MensajesGuionados mensajes;
  frmSeleccionarMesa f(mesas());
  f.show();
  f.Tabla()->selectRow(0);
  emit f.Tabla()->cellDoubleClicked(0, 1);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.Elegida(), 0);

  frmSeleccionarMesa g(mesas());
  g.show();
  g.Tabla()->selectRow(1);
  g.Botones()->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(g.result(), QDialog::Rejected);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
