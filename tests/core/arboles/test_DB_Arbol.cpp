// Tree renumbering: paths and depths of a small tree, modules kept apart,
// and a failed pass leaving the tree as it was.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <map>

#include "PruebaServiciosDB.h"
#include "arboles/DB_Arbol.h"

namespace {

class PruebaArbol : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ejecutar(QStringLiteral("CREATE TABLE DetalleArbol (idCategoria INT NOT NULL PRIMARY KEY, Padre INT NULL, "
                            "idModulo VARCHAR(20) NULL, Nombre VARCHAR(50) NULL, Orden VARCHAR(100) NULL, idRama INT NULL)"));
  }
  void nodo(int id, int padre, const QString& modulo, const QString& nombre) {
    ejecutar(QStringLiteral("INSERT INTO DetalleArbol (idCategoria, Padre, idModulo, Nombre, Orden, idRama) VALUES "
                            "(%1, %2, %3, '%4', 'x', 0)")
                 .arg(QString::number(id), QString::number(padre), dbv.Sintaxis().Strg(modulo), nombre));
  }
  // id -> (Orden, idRama)
  std::map<int, std::pair<QString, int>> arbol() {
    std::map<int, std::pair<QString, int>> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idCategoria, Orden, idRama FROM DetalleArbol")));
    while (q.next()) r[q.value(0).toInt()] = {q.value(1).toString(), q.value(2).toInt()};
    return r;
  }
};

TEST_P(PruebaArbol, PathsFollowTheSiblingOrderWithTheWidthOfTheLargestKey) {
  const QString m = QStringLiteral("VENTAS");
  nodo(250, 0, m, QStringLiteral("C"));   // third root
  nodo(3, 0, m, QStringLiteral("A"));     // first root
  nodo(12, 0, m, QStringLiteral("B"));    // second root
  nodo(40, 250, m, QStringLiteral("b"));  // second child of 250
  nodo(7, 250, m, QStringLiteral("a"));   // first child of 250
  nodo(8, 7, m, QStringLiteral("z"));     // grandchild
  ASSERT_TRUE(DB_Arbol::RenumerarArbol(dbv, m, QStringLiteral("DetalleArbol"), QStringLiteral("Nombre")));
  const auto a = arbol();
  EXPECT_EQ(a.at(3), std::make_pair(QStringLiteral("001."), 1));
  EXPECT_EQ(a.at(12), std::make_pair(QStringLiteral("002."), 1));
  EXPECT_EQ(a.at(250), std::make_pair(QStringLiteral("003."), 1));
  EXPECT_EQ(a.at(7), std::make_pair(QStringLiteral("003.001."), 2));
  EXPECT_EQ(a.at(40), std::make_pair(QStringLiteral("003.002."), 2));
  EXPECT_EQ(a.at(8), std::make_pair(QStringLiteral("003.001.001."), 3));

  // Moving a node and renumbering again gives the new order.
  ejecutar(QStringLiteral("UPDATE DetalleArbol SET Padre = 3 WHERE idCategoria = 40"));
  ASSERT_TRUE(DB_Arbol::RenumerarArbol(dbv, m, QStringLiteral("DetalleArbol"), QStringLiteral("Nombre")));
  EXPECT_EQ(arbol().at(40), std::make_pair(QStringLiteral("001.001."), 2));
}

TEST_P(PruebaArbol, OnlyTheModuleGivenIsRenumberedAndItsIdIsQuoted) {
  const QString raro = QStringLiteral("O'Brien\\");
  nodo(1, 0, raro, QStringLiteral("a"));
  nodo(2, 1, raro, QStringLiteral("a"));
  nodo(3, 0, QStringLiteral("OTRO"), QStringLiteral("a"));
  nodo(4, 99, raro, QStringLiteral("huerfano"));  // its parent is missing: never reached
  ASSERT_TRUE(DB_Arbol::RenumerarArbol(dbv, raro, QStringLiteral("DetalleArbol"), QStringLiteral("Nombre")));
  const auto a = arbol();
  EXPECT_EQ(a.at(1), std::make_pair(QStringLiteral("1."), 1));
  EXPECT_EQ(a.at(2), std::make_pair(QStringLiteral("1.1."), 2));
  EXPECT_EQ(a.at(3), std::make_pair(QStringLiteral("x"), 0));
  EXPECT_EQ(a.at(4), std::make_pair(QStringLiteral("x"), 0));
}

TEST_P(PruebaArbol, AnEmptyTableOrAnUnreadableOneChangesNothing) {
  EXPECT_TRUE(DB_Arbol::RenumerarArbol(dbv, QString(), QStringLiteral("DetalleArbol"), QStringLiteral("Nombre")));
  EXPECT_FALSE(DB_Arbol::RenumerarArbol(dbv, QString(), QStringLiteral("NoExiste"), QStringLiteral("Nombre")));
}

TEST_P(PruebaArbol, AFailedWriteLeavesTheWholeTreeAsItWas) {
  ejecutar(QStringLiteral("DROP TABLE DetalleArbol"));
  // Paths of more than eight characters are refused: the grandchild fails.
  ejecutar(QStringLiteral("CREATE TABLE DetalleArbol (idCategoria INT NOT NULL PRIMARY KEY, Padre INT NULL, "
                          "idModulo VARCHAR(20) NULL, Nombre VARCHAR(50) NULL, Orden VARCHAR(100) NULL "
                          "CHECK (LENGTH(Orden) <= 8), idRama INT NULL)"));
  nodo(10, 0, QString(), QStringLiteral("a"));
  nodo(11, 10, QString(), QStringLiteral("a"));
  nodo(12, 11, QString(), QStringLiteral("a"));
  EXPECT_FALSE(DB_Arbol::RenumerarArbol(dbv, QString(), QStringLiteral("DetalleArbol"), QStringLiteral("Nombre")));
  for (const auto& [id, v] : arbol()) EXPECT_EQ(v, std::make_pair(QStringLiteral("x"), 0)) << id;
  EXPECT_FALSE(DB_Arbol::RenumerarArbol(dbv, QString(), QStringLiteral("DetalleArbol"), QStringLiteral("Nombre; --")));
}

VELMORA_EN_CADA_MOTOR(PruebaArbol);

}  // namespace
