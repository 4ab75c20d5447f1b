// The sale rights the till asks for have their rows in the permission tree,
// so an administrator can tick them for a cashier's group: selling without
// the short-stock question, the walk-in DEF customer and seller, returns and
// where their money goes. A new database has each once under the sale
// windows' branch; an older one gets the same rows from its upgrade, also
// when the upgrade runs twice.
#include "PruebaEsquemaMotor.h"

namespace {

class DerechosVentaEnElArbol : public PruebaEsquemaMotor {
 protected:
  QStringList arbol() {
    return filas(
        "SELECT idCategoria, Padre, Nombre, Orden, idRama FROM DetalleArbol WHERE idModulo = 'VELMORA' AND "
        "idCategoria IN (159, 168, 173, 285, 458, 468, 610, 20059) ORDER BY idCategoria");
  }
};

TEST_P(DerechosVentaEnElArbol, CadaDerechoUnaVezEnLaBaseNuevaYEnLaActualizada) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QStringList nueva = arbol();
  ASSERT_EQ(nueva.size(), 8) << nueva.join(u'\n').toStdString();
  for (const QString& f : nueva) {
    const QStringList c = f.split(u'|');
    EXPECT_EQ(c[1], QStringLiteral("71000000")) << f.toStdString();
    EXPECT_FALSE(c[2].isEmpty()) << f.toStdString();
    EXPECT_TRUE(c[3].startsWith(QStringLiteral("009."))) << f.toStdString();
    EXPECT_EQ(c[4], QStringLiteral("2")) << f.toStdString();
  }
  EXPECT_EQ(filas("SELECT Orden FROM DetalleArbol WHERE idModulo = 'VELMORA' GROUP BY Orden HAVING COUNT(*) > 1"),
            QStringList());
  // A database of the version before the rows came, without them.
  sql("DELETE FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria IN (159, 168, 173, 285, 458, 610, 20059)");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 79 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(arbol(), nueva);
  }
}

// Right 468 lets a new office sale be put on hold short of stock and sells
// nothing short: its row says so in a new database and, after the upgrade,
// in one that still calls it the right to sell without stock.
TEST_P(DerechosVentaEnElArbol, ElDerecho468DiceQueSoloGuardaEnEspera) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QString consulta =
      QStringLiteral("SELECT Nombre FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = 468");
  EXPECT_EQ(filas(consulta), QStringList{QStringLiteral("Guardar en espera sin existencia")});
  sql("UPDATE DetalleArbol SET Nombre = 'Vender sin existencia', Descripcion = 'Permite vender un art' WHERE "
      "idModulo = 'VELMORA' AND idCategoria = 468");
  sql("UPDATE Valores SET ValorLargo = 98 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(consulta), QStringList{QStringLiteral("Guardar en espera sin existencia")});
  const QStringList d =
      filas("SELECT Descripcion FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = 468");
  ASSERT_EQ(d.size(), 1);
  EXPECT_TRUE(d[0].startsWith(QStringLiteral("Permite guardar en espera"))) << d[0].toStdString();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DerechosVentaEnElArbol);
