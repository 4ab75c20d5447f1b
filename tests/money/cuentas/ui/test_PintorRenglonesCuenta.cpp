// Painting a movement list into a list view in its three modes: every
// line, the last one appended, one line repainted in place; a zero amount
// blanks a cell that showed one, and the item painted last is selected.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "../PruebaLibroCuentas.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "cuentas/clsRenglonCuenta.h"
#include "cuentas/ui/PintorRenglonesCuenta.h"
#include "formato/FormatoValores.h"

namespace {

class Pintor : public PruebaLibroCuentas {};

TEST_P(Pintor, LosTresModosYUnCeroQueBorraLaCelda) {
  const qint32 a = movimiento({.importe = "10", .vence = reloj_.addDays(1)});
  const qint32 b = movimiento({.importe = "20", .vence = reloj_.addDays(2)});
  IActualizacionSaldosCuenta saldos;
  clsRenglonCuenta l(db_, sesion_, nullptr, &saldos);
  l.EstablecerClase(ClaseCuenta::Cobrar);
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  QTreeWidget lv;
  lv.setColumnCount(12);
  const auto p = PintorRenglonesCuenta::DelEstadoDeCuenta();

  PintorRenglonesCuenta::PintarLV(&lv, l, p, true, 0);
  ASSERT_EQ(lv.topLevelItemCount(), 2);
  EXPECT_EQ(lv.topLevelItem(0)->text(0), QString::number(a));
  EXPECT_EQ(PintorRenglonesCuenta::Clave(lv.topLevelItem(1)), QStringLiteral("_2"));
  EXPECT_EQ(lv.currentItem(), lv.topLevelItem(1)) << "the last line painted is selected";
  EXPECT_EQ(lv.topLevelItem(1)->text(6),
            FormatoValores::formatear(Monto(20), QStringLiteral("#,##0.00")));
  EXPECT_EQ(lv.topLevelItem(1)->text(11), QStringLiteral(" "));

  // The first line loses its debit: repainted alone, its cell is blanked.
  typeRenglonCuenta r = l.Linea(1);
  r.Debe = Monto();
  ASSERT_TRUE(l.Editar(1, r, false));
  PintorRenglonesCuenta::PintarLV(&lv, l, p, false, 1);
  EXPECT_EQ(lv.topLevelItem(0)->text(6), QStringLiteral(" "));
  EXPECT_EQ(lv.currentItem(), lv.topLevelItem(0));
  EXPECT_EQ(lv.topLevelItemCount(), 2);

  // Appending paints the last line once more as a new item.
  PintorRenglonesCuenta::PintarLV(&lv, l, p, false, 0);
  ASSERT_EQ(lv.topLevelItemCount(), 3);
  EXPECT_EQ(lv.topLevelItem(2)->text(0), QString::number(b));

  // An empty list only clears.
  l.Limpiar();
  PintorRenglonesCuenta::PintarLV(&lv, l, p, true, 0);
  EXPECT_EQ(lv.topLevelItemCount(), 0);
  EXPECT_EQ(lv.currentItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, Pintor, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

}  // namespace
