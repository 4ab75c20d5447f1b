// The company tables of a new database, their seeded rows and the rules
// their keys keep, on both engines.
#include <gtest/gtest.h>

#include "CompaniasDePrueba.h"

using namespace companias;

namespace {

class PruebaEsquemaCompanias : public PruebaCompanias {
 protected:
  // Tells whether the engine took a statement, for the tests that expect a refusal. A misspelled
  // statement also gives false, so the SQL passed here must be valid apart from the rule under
  // test.
  bool acepta(const QString& s) {
    QSqlQuery q(db());
    return q.exec(s);
  }
  // Company B with branches S1 and S2 on inventory INVB, numbering, a
  // per-branch value and a user restriction on S1.
  void empresaB() {
    // The order follows the keys: inventory and company first, then the branches that name them,
    // then the rows that name a branch.
    inventario(db(), QStringLiteral("INVB"));
    empresa(db(), {QStringLiteral("B"), QStringLiteral("BETA")});
    sede(db(), {QStringLiteral("B"), QStringLiteral("S1"), QStringLiteral("Uno"), false, QStringLiteral("INVB")});
    sede(db(), {QStringLiteral("B"), QStringLiteral("S2"), QStringLiteral("Dos"), false, QStringLiteral("INVB")});
    // Only S1 gets rows of its own, here and in the two tables below. S2 has none, but it keeps
    // INVB in use once S1 is gone.
    ejecutar(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Correlativo) VALUES "
                            "(0, 'B', 'S1', 7)"));
    ejecutar(QStringLiteral("INSERT INTO ValoresCompaniaSede (idCompania, idSedeCompania, idVariable, Tipo, "
                            "ValorTexto) VALUES ('B', 'S1', 'CFDI_REG', 0, '601')"));
    restringir(db(), QStringLiteral("ANA"), QStringLiteral("B"), QStringLiteral("S1"));
  }
};

TEST_P(PruebaEsquemaCompanias, UnaBaseNuevaTraeLaCompaniaSinNombreSuSedeEInventarioDEF) {
  // The whole table is compared, without a filter, so an extra seeded row fails the test as well
  // as a missing one.
  EXPECT_EQ(leer(QStringLiteral("SELECT idInventario FROM Inventarios")), QStringList{QStringLiteral("DEF")});
  // Each row is read as one text with its columns joined by bars and a null written as <null>. The
  // seeded company has no name and is inactive, which keeps it out of the selection list.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, Descripcion, Activo, idPais, idMoneda FROM Companias")),
            QStringList{QStringLiteral("DEF|<null>|0|VE|VES")});
  // The current bolívar is the local currency a new database knows.
  EXPECT_EQ(leer(QStringLiteral("SELECT idMoneda FROM Monedas WHERE MonedaLocal = 1")),
            QStringList{QStringLiteral("VES")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idCompaniaSede, Inv, AplicaVelmoraWeb, Grupo FROM CompaniasSede")),
            QStringList{QStringLiteral("DEF|DEF|DEF|1|Empresas")});
}

TEST_P(PruebaEsquemaCompanias, LaSedeDEFTraeDoceCorrelativosEnUnoConControlEnFacturaPedidoYNotasDeVenta) {
  // Document 10 has no series, as the numbers go from 9 to 11, which leaves twelve. The first
  // expected row, for example, reads "0|Factura|1|0|1|DEF": next number 1, not manual, control
  // required.
  QStringList esperadas;
  for (const auto& [doc, nombre, control] : std::vector<std::tuple<int, const char*, int>>{
           {0, "Factura", 1},
           {1, "Nota de Entrega", 0},
           {2, "Presupuesto", 0},
           {3, "Devolución", 0},
           {4, "Pedido", 1},
           {5, "Nota de Debito Venta", 1},
           {6, "Nota de Crédito Venta", 1},
           {7, "Nota de Debito Cuentas", 0},
           {8, "Nota de Crédito Cuentas", 0},
           {9, "Pagos TC", 0},
           {11, "Números de Control", 0},
           {12, "Servicios", 0}})
    esperadas << QStringLiteral("%1|%2|1|0|%3|DEF").arg(doc).arg(QString::fromUtf8(nombre)).arg(control);
  // The lists are compared position by position, so the query needs its ordering.
  EXPECT_EQ(leer(QStringLiteral("SELECT idDocumento, DescripcionDocumento, Correlativo, Manual, RequiereControl, "
                                "Serie FROM Correlativo WHERE idCompania = 'DEF' AND idSedeCompania = 'DEF' ORDER BY "
                                "idDocumento")),
            esperadas);
}

TEST_P(PruebaEsquemaCompanias, RenombrarUnaCompaniaOUnaSedeLlevaConsigoTodoLoQueLasNombra) {
  empresaB();
  // The company is renamed first, and the next update looks for its branch under BB. It finds a
  // row only if the new code has already reached the branch table.
  ejecutar(QStringLiteral("UPDATE Companias SET idCompania = 'BB' WHERE idCompania = 'B'"));
  ejecutar(QStringLiteral("UPDATE CompaniasSede SET idCompaniaSede = 'S9' WHERE idCompania = 'BB' AND "
                          "idCompaniaSede = 'S1'"));
  // S9 comes after S2 here because it was S1 before the rename and the rows are sorted by the new
  // code.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idCompaniaSede FROM CompaniasSede WHERE Inv = 'INVB' ORDER BY "
                                "idCompaniaSede")),
            (QStringList{QStringLiteral("BB|S2"), QStringLiteral("BB|S9")}));
  // Each table held one row for B/S1 and must now hold that same row as BB/S9, after two renames
  // it was never named in. The seeded DEF rows are left out by the filter.
  for (const QString& tabla : {QStringLiteral("Correlativo"), QStringLiteral("ValoresCompaniaSede"),
                               QStringLiteral("CompaniasUsuarios")})
    EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idSedeCompania FROM %1 WHERE idCompania <> 'DEF'").arg(tabla)),
              QStringList{QStringLiteral("BB|S9")})
        << tabla.toStdString();
}

TEST_P(PruebaEsquemaCompanias, QuitarUnaSedeQuitaSusFilasPropiasPeroNoSuInventarioEnUso) {
  empresaB();
  // An inventory some branch works on stays.
  EXPECT_FALSE(acepta(QStringLiteral("DELETE FROM Inventarios WHERE idInventario = 'INVB'")));
  // Only the branch is deleted by hand. Its numbering, values and user restrictions have to go
  // with it through their keys.
  ejecutar(QStringLiteral("DELETE FROM CompaniasSede WHERE idCompania = 'B' AND idCompaniaSede = 'S1'"));
  for (const QString& tabla : {QStringLiteral("Correlativo"), QStringLiteral("ValoresCompaniaSede"),
                               QStringLiteral("CompaniasUsuarios")})
    EXPECT_TRUE(leer(QStringLiteral("SELECT idSedeCompania FROM %1 WHERE idCompania = 'B'").arg(tabla)).isEmpty())
        << tabla.toStdString();
  // S2 still works on INVB, so the inventory stays protected after S1 has gone.
  EXPECT_FALSE(acepta(QStringLiteral("DELETE FROM Inventarios WHERE idInventario = 'INVB'")));
}

TEST_P(PruebaEsquemaCompanias, LasClavesNoDistinguenMayusculasNiAceptanFilasHuerfanas) {
  empresaB();
  // Each statement breaks one rule and respects the others, so a refusal points to that rule. The
  // branch S3, for example, is new and its company exists, which leaves only the inventory NINGUNO
  // to refuse. The first three repeat rows that are already stored, differing only in letter case.
  const QStringList rechazadas{
      // Codes are the same whatever their letter case.
      QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('b', 'OTRA')"),
      QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('B', 's1', 'INVB')"),
      QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania) VALUES (0, 'B', 's1')"),
      // A branch of no company, on no inventory; rows of no branch.
      QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('NADIE', 'S1', 'INVB')"),
      QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('B', 'S3', 'NINGUNO')"),
      QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania) VALUES (1, 'B', 'S7')"),
      QStringLiteral("INSERT INTO ValoresCompaniaSede (idCompania, idSedeCompania, idVariable) VALUES ('B', 'S7', 'X')"),
      QStringLiteral("INSERT INTO CompaniasUsuarios (idUsuario, idCompania, idSedeCompania) VALUES ('ANA', 'B', 'S7')"),
  };
  // The statement is printed on failure, because the loop alone would not tell which of them was
  // accepted.
  for (const QString& s : rechazadas) EXPECT_FALSE(acepta(s)) << s.toStdString();
}

VELMORA_EN_CADA_MOTOR(PruebaEsquemaCompanias);

}  // namespace
