// The rights of the order windows in the permission tree: a new database
// has each once under the sales windows' branch, and an older database gets
// the same rows from its upgrade, also when the upgrade runs twice.
#include "PruebaEsquemaMotor.h"

namespace {

class PermisosOrdenesServicio : public PruebaEsquemaMotor {
 protected:
  QStringList arbol() {
    return filas(
        "SELECT idCategoria, Padre, Nombre, Descripcion, Orden, idRama FROM DetalleArbol WHERE idModulo = 'VELMORA' "
        "AND idCategoria IN (417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 434, 435, 507, 508, 515, 516, 524, 538, "
        "539, 540, 542, 579, 602, 603, 604, 605) ORDER BY idCategoria");
  }
};

TEST_P(PermisosOrdenesServicio, CadaDerechoUnaVezEnLaBaseNuevaYEnLaActualizada) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QStringList nueva = arbol();
  ASSERT_EQ(nueva.size(), 26);
  for (const QString& f : nueva) {
    const QStringList c = f.split(u'|');
    EXPECT_EQ(c[1], QStringLiteral("71000000")) << f.toStdString();
    EXPECT_FALSE(c[2].isEmpty()) << f.toStdString();
    EXPECT_TRUE(c[4].startsWith(QStringLiteral("009."))) << f.toStdString();
  }
  EXPECT_EQ(filas("SELECT Orden FROM DetalleArbol WHERE idModulo = 'VELMORA' GROUP BY Orden HAVING COUNT(*) > 1"),
            QStringList());
  // A database of the version before the rows came, without them.
  sql("DELETE FROM DetalleArbol WHERE idModulo = 'VELMORA' AND Padre = 71000000 AND Orden > '009.032.'");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 37 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(arbol(), nueva);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PermisosOrdenesServicio);
