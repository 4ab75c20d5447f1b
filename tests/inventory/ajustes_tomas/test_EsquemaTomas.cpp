// The counts table on each engine: one row per inventory, area, warehouse,
// item, unit and lot, tied to a warehouse of its inventory, an item and a
// unit; a database of the layout before it gains the table on upgrading,
// takes the upgrade a second time and ends like a new one.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaTomas : public PruebaEsquemaMotor {
 protected:
  // The scripts as they were before the counts were kept, at version `v`.
  void crearAnterior(int v) {
    const QString c = copiarGuiones({QStringLiteral("schema_29a_tomas.cm")});
    QString t = leer(c + QStringLiteral("defaults.cm"));
    const QRegularExpression version(QStringLiteral(R"(N'DBVERSION', 1, \d+\))"));
    ASSERT_TRUE(version.match(t).hasMatch());
    t.replace(version, QStringLiteral("N'DBVERSION', 1, %1)").arg(v));
    QFile s(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(t.toUtf8());
    s.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(intentar("SELECT Cant FROM AjusteInventarioTomas"));
  }

  void compruebaLlaves() {
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'A')");
    sql("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UND', 'Unidad')");
    const struct {
      const char* caso;
      const char* fila;  // Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cant
      bool entra;
    } casos[] = {
        {"a count", "'DEF', 'P1', 'DEF', 'A', 'UND', 'DEF', 1.5", true},
        {"the same key again", "'DEF', 'P1', 'DEF', 'A', 'UND', 'DEF', 2", false},
        {"another lot", "'DEF', 'P1', 'DEF', 'A', 'UND', 'L1', 2", true},
        {"another area", "'DEF', 'P2', 'DEF', 'A', 'UND', 'DEF', 2", true},
        {"a warehouse of no inventory", "'DEF', 'P1', 'NADA', 'A', 'UND', 'DEF', 2", false},
        {"a warehouse of another inventory", "'INV9', 'P1', 'DEF', 'A', 'UND', 'DEF', 2", false},
        {"an item that does not exist", "'DEF', 'P1', 'DEF', 'NADA', 'UND', 'DEF', 2", false},
        {"a unit that does not exist", "'DEF', 'P1', 'DEF', 'A', 'NADA', 'DEF', 2", false},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      EXPECT_EQ(intentar(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, "
                                        "ItemCapaCodigo, Cant) VALUES (%1)")
                             .arg(QString::fromLatin1(c.fila))),
                c.entra);
    }
    // A count without a lot is kept under "DEF"; its quantity keeps four
    // decimals.
    sql("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, Cant) VALUES "
        "('DEF', 'P3', 'DEF', 'A', 'UND', 0.0001)");
    EXPECT_EQ(filas("SELECT ItemCapaCodigo FROM AjusteInventarioTomas WHERE idArea = 'P3'"), QStringList{"DEF"});
    EXPECT_TRUE(intentar("DELETE FROM AjusteInventarioTomas"));
    sql("DELETE FROM Items WHERE idItem = 'A'");
  }
};

TEST_P(EsquemaTomas, UnaBaseNuevaTieneLaTablaConSusLlaves) {
  crearNueva();
  compruebaLlaves();
}

TEST_P(EsquemaTomas, LaActualizacionCreaLaTablaYQuedaComoUnaNueva) {
  crearAnterior(24);
  actualizar();
  const QStringList actualizada = estructura();
  // Once more from the last version before it: nothing fails, nothing changes.
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('B', 'B')");
  sql("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('CAJA', 'Caja')");
  sql("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, Cant) VALUES "
      "('DEF', 'P1', 'DEF', 'B', 'CAJA', 3)");
  sql("UPDATE Valores SET ValorLargo = 24 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(estructura(), actualizada);
  EXPECT_EQ(filas("SELECT idItem, idUnidad, ItemCapaCodigo FROM AjusteInventarioTomas"), QStringList{"B|CAJA|DEF"});
  sql("DELETE FROM AjusteInventarioTomas");
  sql("DELETE FROM Items WHERE idItem = 'B'");
  sql("DELETE FROM Unidades WHERE idUnidad = 'CAJA'");
  compruebaLlaves();

  // A new database has the very same tables.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaTomas);

}  // namespace
