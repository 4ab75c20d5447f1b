// The average cost of an item's units from its goods entries, on each
// engine: which entries count (INV0CPP decides those at cost 0), a unit
// without entries keeping its current cost, and a full run filling only the
// sale costs not stored yet.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ajustes/CostoPromedioInventario.h"
#include "clsDB.h"

namespace {

class CostoPromedio : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
    item(QStringLiteral("B"));
    unidad(QStringLiteral("B"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 4 WHERE idItem = 'A'"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 9 WHERE idItem = 'B'"));
    // Entries of 10 at 5 and 30 at 7 (the second in another inventory: all
    // count), and 10 at 0.
    movimiento(0, "A", "UND", "10", "5");
    movimiento(0, "A", "UND", "30", "7", "INV2");
    movimiento(0, "A", "UND", "10", "0");
    // Never counted: a void entry, an invalid one, a transfer, an
    // adjustment, a sale, an entry of another unit.
    movimiento(0, "A", "UND", "10", "100", "DEF", 1, 1);
    movimiento(0, "A", "UND", "10", "100", "DEF", 0);
    movimiento(4, "A", "UND", "10", "100");
    movimiento(5, "A", "UND", "10", "100");
    movimiento(2, "A", "UND", "10", "100");
    movimiento(0, "A", "CAJA", "2", "60");
  }

  void movimiento(int tipo, const char* item, const char* unidad, const char* cant, const char* costo,
                  const char* inv = "DEF", int valido = 1, int anulado = 0, const QString& venta = QStringLiteral("NULL"),
                  const QString& promedio = QStringLiteral("NULL")) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idUnidad, Cant, CostoUnitario, "
                       "Valido, Anulado, idVenta, CostoUnitarioProm) VALUES ('%1', %2, '%3', '%4', %5, %6, %7, %8, "
                       "%9, %10)")
            .arg(QString::fromLatin1(inv))
            .arg(tipo)
            .arg(QString::fromLatin1(item), QString::fromLatin1(unidad), QString::fromLatin1(cant),
                 QString::fromLatin1(costo))
            .arg(valido)
            .arg(anulado)
            .arg(venta, promedio));
  }
  double promedio(const char* item, const char* unidad = "UND") {
    return valor(QStringLiteral("SELECT CostoPromedio FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = '%1' AND "
                                "idUnidad = '%2'")
                     .arg(QString::fromLatin1(item), QString::fromLatin1(unidad)))
        .toDouble();
  }
};

TEST_P(CostoPromedio, EntradasValidasYCostoCeroSegunLaVariable) {
  const struct {
    const char* caso;
    int variable;  // -1: not stored
    Monto esperado;
  } casos[] = {{"INV0CPP not stored", -1, Monto::desdeDiezmilesimas(65000)},
               {"INV0CPP 0", 0, Monto::desdeDiezmilesimas(65000)},
               {"INV0CPP 1", 1, Monto::desdeDiezmilesimas(52000)}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.variable >= 0) {
      ASSERT_TRUE(db_.Set_Variable(QStringLiteral("INV0CPP"), 1, {}, c.variable));
    }
    CostoPromedioInventario costo(db_, QStringLiteral("DEF"));
    Monto m;
    bool ok = false;
    costo.RecalcularCostoPromedio(QStringLiteral("A"), m, ok, false, QStringLiteral("UND"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(m, c.esperado);
    EXPECT_EQ(promedio("A"), c.esperado.toString().toDouble());
    // The other unit of the item was not asked for.
    EXPECT_EQ(promedio("A", "CAJA"), 0);
  }
}

// An entry's line discount lowers what it cost: the average takes the cost
// paid, as the item's last cost does.
TEST_P(CostoPromedio, ElDescuentoDelRenglonBajaElCostoDeLaEntrada) {
  // B: 10 at 8 less 0.5 a unit, and 30 at 4 less 1.
  movimiento(0, "B", "UND", "10", "8");
  movimiento(0, "B", "UND", "30", "4");
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET DescuentoUnitario = 0.5 WHERE idItem = 'B' AND "
                     "CostoUnitario = 8"));
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET DescuentoUnitario = 1 WHERE idItem = 'B' AND "
                     "CostoUnitario = 4"));
  CostoPromedioInventario costo(db_, QStringLiteral("DEF"));
  Monto m;
  bool ok = false;
  costo.RecalcularCostoPromedio(QStringLiteral("B"), m, ok, false, QStringLiteral("UND"));
  EXPECT_TRUE(ok);
  // (10 x 7.5 + 30 x 3) / 40 = 4.125, not (10 x 8 + 30 x 4) / 40 = 5.
  EXPECT_EQ(m, Monto::desdeDiezmilesimas(41250));
  EXPECT_EQ(promedio("B"), 4.125);
}

// The variable is read again while it is not stored, and kept once found.
TEST_P(CostoPromedio, LaVariableSeLeeHastaEncontrarla) {
  CostoPromedioInventario costo(db_, QStringLiteral("DEF"));
  costo.CargarOpcionCostoCero();
  EXPECT_FALSE(costo.IncluirCostoCero());
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("INV0CPP"), 1, {}, 1));
  costo.CargarOpcionCostoCero();
  EXPECT_TRUE(costo.IncluirCostoCero());
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("INV0CPP"), 1, {}, 0));
  costo.CargarOpcionCostoCero();
  EXPECT_TRUE(costo.IncluirCostoCero());
}

TEST_P(CostoPromedio, TodasLasUnidadesDeUnItemYSinEntradasQuedaElCostoActual) {
  CostoPromedioInventario costo(db_, QStringLiteral("DEF"));
  Monto m;
  bool ok = false;
  costo.RecalcularCostoPromedio(QStringLiteral("A"), m, ok, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(promedio("A"), 6.5);
  EXPECT_EQ(promedio("A", "CAJA"), 60);
  // B has no entries: it keeps its current cost, and was not asked for.
  EXPECT_EQ(promedio("B"), 0);
  costo.RecalcularCostoPromedio(QStringLiteral("B"), m, ok, false);
  EXPECT_EQ(m, Monto(9));
  EXPECT_EQ(promedio("B"), 9);
}

// A full run ignores the unit, and fills only the sale costs not stored.
TEST_P(CostoPromedio, CorridaCompletaLlenaSoloLoQueFalta) {
  sql(QStringLiteral("INSERT INTO Ventas (Inv) VALUES ('DEF')"));
  sql(QStringLiteral("INSERT INTO Ventas (Inv, CostoProm) VALUES ('DEF', 77)"));
  const int v1 = valor(QStringLiteral("SELECT MIN(idVenta) FROM Ventas")).toInt();
  const int v2 = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  movimiento(2, "A", "UND", "2", "0", "DEF", 1, 0, QString::number(v1));
  movimiento(2, "A", "UND", "3", "0", "DEF", 1, 0, QString::number(v1), QStringLiteral("3"));
  movimiento(2, "A", "UND", "4", "0", "DEF", 1, 0, QString::number(v2));
  CostoPromedioInventario costo(db_, QStringLiteral("DEF"));
  Monto m;
  bool ok = false;
  costo.RecalcularCostoPromedio(QString(), m, ok, true, QStringLiteral("UND"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(promedio("A"), 6.5);
  EXPECT_EQ(promedio("A", "CAJA"), 60);
  EXPECT_EQ(promedio("B"), 9);
  const QString prom = QStringLiteral("SELECT CostoUnitarioProm FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                      "Cant = %2");
  EXPECT_EQ(valor(prom.arg(v1).arg(2)).toDouble(), 6.5);
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoTotalNetoProm FROM MovimientoInventario_A WHERE idVenta = %1 AND Cant = 2")
                      .arg(v1))
                .toDouble(),
            13);
  EXPECT_EQ(valor(prom.arg(v1).arg(3)).toDouble(), 3);
  // Movements without a sale are never touched.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idVenta IS NULL AND "
                                 "CostoUnitarioProm IS NOT NULL"))
                .toInt(),
            0);
  // The first sale had no cost: it gets its movements' sum (13; the row
  // stored at 3 had no total to add). The second kept its own.
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoProm FROM Ventas WHERE idVenta = %1").arg(v1)).toDouble(), 13);
  EXPECT_EQ(valor(QStringLiteral("SELECT CostoProm FROM Ventas WHERE idVenta = %1").arg(v2)).toDouble(), 77);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CostoPromedio);
