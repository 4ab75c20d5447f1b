// A database made before its upgrade gets the waiter column of the sale
// lines and, when its default register has no payment form of its own, a
// default register that takes cash, as a new database ships it; a register
// the shop limited to its forms stays as the shop left it. Upgrading twice
// changes nothing more.
#include "PruebaEsquemaMotor.h"

namespace {

class CajaYVendedorEnBasesAnteriores : public PruebaEsquemaMotor {
 protected:
  QString recibe() { return filas("SELECT RecibeEfectivo FROM Cajas WHERE idCaja = 'DEF'").join(QLatin1Char(',')); }
  void deLaVersionAnterior() {
    sql("UPDATE Cajas SET RecibeEfectivo = 0 WHERE idCaja = 'DEF'");
    sql("ALTER TABLE MovimientoInventario_A DROP COLUMN idVendedor");
    sql("UPDATE Valores SET ValorLargo = 81 WHERE idVariable = 'DBVERSION'");
  }
};

TEST_P(CajaYVendedorEnBasesAnteriores, LaActualizacionTraeLaColumnaYLaCajaQueRecibeEfectivo) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QString nueva = recibe();
  ASSERT_EQ(nueva, QStringLiteral("1"));
  deLaVersionAnterior();
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    if (vez == 1) sql("UPDATE Valores SET ValorLargo = 81 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(recibe(), nueva);
    EXPECT_EQ(filas("SELECT COUNT(idVendedor) FROM MovimientoInventario_A").join(QString()), QStringLiteral("0"));
  }

  // A default register the shop limited to cards keeps taking no cash.
  deLaVersionAnterior();
  sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', 'TDEBITO')");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(recibe(), QStringLiteral("0"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CajaYVendedorEnBasesAnteriores);
