// The right to add and change the kinds of cash movement ("Operaciones
// Caja") has its row in the permission tree under the right to open that
// card, so an administrator can tick it for a group: without it nobody but
// the master user could make the kind a cash-out asks for. A new database
// has it once; an older one gets the same row from its upgrade, also when
// the upgrade runs twice.
#include "PruebaEsquemaMotor.h"
#include "ui/frmOperacionCaja.h"

namespace {

class OperacionesCajaEnElArbol : public PruebaEsquemaMotor {
 protected:
  QStringList arbol() {
    return filas(QStringLiteral("SELECT idCategoria, Padre, Nombre, Orden, idRama FROM DetalleArbol WHERE idModulo = "
                                "'VELMORA' AND idCategoria IN (%1, %2) ORDER BY idCategoria")
                     .arg(frmOperacionCaja::kPermiso)
                     .arg(frmOperacionCaja::kPermiso + 1));
  }
};

TEST_P(OperacionesCajaEnElArbol, ElDerechoDeModificarTieneSuRenglonEnLaBaseNuevaYEnLaActualizada) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QStringList nueva = arbol();
  ASSERT_EQ(nueva.size(), 2) << nueva.join(u'\n').toStdString();
  const QStringList abrir = nueva[0].split(u'|');
  const QStringList modificar = nueva[1].split(u'|');
  EXPECT_EQ(modificar[1], abrir[0]);
  EXPECT_EQ(modificar[2], QStringLiteral("Modificar"));
  EXPECT_EQ(modificar[3], abrir[3] + QStringLiteral("001."));
  EXPECT_EQ(modificar[4].toInt(), abrir[4].toInt() + 1);
  EXPECT_EQ(filas("SELECT Orden FROM DetalleArbol WHERE idModulo = 'VELMORA' GROUP BY Orden HAVING COUNT(*) > 1"),
            QStringList());
  // A database of the version before the row came, without it.
  sql(QStringLiteral("DELETE FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = %1")
          .arg(frmOperacionCaja::kPermiso + 1));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 94 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(arbol(), nueva);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(OperacionesCajaEnElArbol);
