// The rights the restaurant's accounts window reads have their rows in the
// permission tree, under "Restaurant", so an administrator can tick them
// for a group: a right with no row can be held by the master user alone.
// A new database has each once, at its own place; an older one gets the
// same rows from its upgrade, also when the upgrade runs twice.
#include "PruebaEsquemaMotor.h"

namespace {

class PermisosCuentasEnElArbol : public PruebaEsquemaMotor {
 protected:
  static constexpr int kRaizRestaurant = 72000000;
  // "Nueva Cuenta" (with and without a waiter's code), the accounts of
  // other waiters, "Combinar"; then the rights the window read already.
  static inline const int kNuevas[] = {476, 477, 483, 484};
  static inline const int kDeAntes[] = {480, 481, 486, 533, 624, 497, 498, 499, 500, 501, 621};

  QStringList arbol(const int* desde, const int* hasta) {
    QStringList numeros;
    for (const int* p = desde; p != hasta; ++p) numeros << QString::number(*p);
    return filas(QStringLiteral("SELECT idCategoria, Padre, Nombre, Descripcion, Orden, idRama FROM DetalleArbol "
                                "WHERE idModulo = 'VELMORA' AND idCategoria IN (%1) ORDER BY idCategoria")
                     .arg(numeros.join(u',')));
  }
  QStringList nuevas() { return arbol(std::begin(kNuevas), std::end(kNuevas)); }
};

TEST_P(PermisosCuentasEnElArbol, CadaDerechoDeLaVentanaDeCuentasTieneSuRenglon) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QStringList filasNuevas = nuevas();
  ASSERT_EQ(filasNuevas.size(), 4) << filasNuevas.join(u'\n').toStdString();
  const QStringList antes = arbol(std::begin(kDeAntes), std::end(kDeAntes));
  ASSERT_EQ(antes.size(), 11) << antes.join(u'\n').toStdString();
  for (const QString& f : filasNuevas + antes) {
    SCOPED_TRACE(f.toStdString());
    const QStringList c = f.split(u'|');
    ASSERT_EQ(c.size(), 6);
    EXPECT_EQ(c[1].toInt(), kRaizRestaurant);
    EXPECT_FALSE(c[2].trimmed().isEmpty());
    EXPECT_TRUE(c[3].startsWith(QStringLiteral("Permite "))) << c[3].toStdString();
    EXPECT_TRUE(c[4].startsWith(QStringLiteral("010."))) << c[4].toStdString();
    EXPECT_EQ(c[5].toInt(), 2);
  }
  // Each at a place of its own in the tree.
  EXPECT_EQ(filas("SELECT Orden FROM DetalleArbol WHERE idModulo = 'VELMORA' GROUP BY Orden HAVING COUNT(*) > 1"),
            QStringList());
  EXPECT_EQ(filas("SELECT idCategoria FROM DetalleArbol WHERE idModulo = 'VELMORA' GROUP BY idCategoria HAVING "
                  "COUNT(*) > 1"),
            QStringList());

  // A database of the version before the rows came, without them.
  sql("DELETE FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria IN (476, 477, 483, 484)");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 95 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(nuevas(), filasNuevas);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PermisosCuentasEnElArbol);
