// The serial tables and the warranty exchanges on each engine: one row per
// ledger row, item and serial, gone with its ledger row; a cycle that
// exists; one data row per serial; the kept serials of a stock check once
// per workstation, warehouse and serial; exchanges numbered for good, for a
// supplier on file, their lines gone with them. A database of the layout
// before them gains them on upgrading, takes the upgrade a second time and
// ends like a new one.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaSeriales : public PruebaEsquemaMotor {
 protected:
  // The scripts as they were before serials were kept, at version 26.
  void crearAnterior() {
    const QString c =
        copiarGuiones({QStringLiteral("schema_30a_seriales.cm"), QStringLiteral("schema_30b_cambios.cm")});
    QString t = leer(c + QStringLiteral("defaults.cm"));
    const QRegularExpression version(QStringLiteral(R"(N'DBVERSION', 1, \d+\))"));
    ASSERT_TRUE(version.match(t).hasMatch());
    t.replace(version, QStringLiteral("N'DBVERSION', 1, 26)"));
    QFile s(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(t.toUtf8());
    s.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(intentar("SELECT Serial FROM MovimientoInventario_Seriales_A"));
    ASSERT_FALSE(intentar("SELECT idCambio FROM CambiosPorGarantia"));
  }

  void movimiento(int id) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idItem, Cant) "
                       "VALUES (%1, 'DEF', 0, 'DEF', 1)")
            .arg(id));
  }

  void compruebaSeriales() {
    movimiento(1);
    movimiento(2);
    sql("INSERT INTO CiclosSeriales (Inv, idItem, Serial, CreadoPor, MotivoCiclo) VALUES ('DEF', 'DEF', 'S1', 'DEF', 2)");
    const QString ciclo = filas("SELECT MAX(idCiclo) FROM CiclosSeriales").value(0);
    EXPECT_EQ(filas("SELECT Activo FROM CiclosSeriales"), QStringList{"1"});
    const struct {
      const char* caso;
      const char* fila;  // idMovimientoInventario, Serial, idItemCompuesto, idCiclo
      bool entra;
    } casos[] = {
        {"a serial", "1, 'S1', 'DEF', NULL", true},
        {"the same serial on the same row and item", "1, 'S1', 'DEF', NULL", false},
        {"the same serial in another case", "1, 's1', 'DEF', NULL", false},
        {"the same serial on another row", "2, 'S1', 'DEF', NULL", true},
        {"a row that does not exist", "99, 'S2', 'DEF', NULL", false},
        {"a cycle that does not exist", "2, 'S3', 'DEF', 999999", false},
        {"without an item", "2, 'S4', NULL, NULL", false},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      EXPECT_EQ(intentar(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                                        "idItemCompuesto, idCiclo) VALUES (%1)")
                             .arg(QString::fromLatin1(c.fila))),
                c.entra);
    }
    EXPECT_TRUE(intentar(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = %1 WHERE Serial = 'S1'")
                             .arg(ciclo)));
    // A warehouse of another database keeps all of its code.
    const QString lejano = QStringLiteral("BASEDEDATOSREMOTA0001:ALMACEN01");
    EXPECT_TRUE(intentar(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET DepositoActual = '%1'").arg(lejano)));
    EXPECT_EQ(filas("SELECT DISTINCT DepositoActual FROM MovimientoInventario_Seriales_A"), QStringList{lejano});
    EXPECT_EQ(filas("SELECT Faltante, Estado, Inv FROM MovimientoInventario_Seriales_A WHERE idMovimientoInventario = 1"),
              QStringList{"0|0|DEF"});
    // The serial rows go with their ledger row; the cycle stays.
    EXPECT_TRUE(intentar("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = 1"));
    EXPECT_EQ(filas("SELECT idMovimientoInventario FROM MovimientoInventario_Seriales_A"), QStringList{"2"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM CiclosSeriales"), QStringList{"1"});

    EXPECT_TRUE(intentar("INSERT INTO InfoSeriales (Serial, NumeroAlternos, Alterno01, Alterno09) VALUES ('S1', 2, 'A', 'B')"));
    EXPECT_FALSE(intentar("INSERT INTO InfoSeriales (Serial) VALUES ('s1')"));
    EXPECT_EQ(filas("SELECT Formato FROM InfoSeriales"), QStringList{"0"});

    const struct {
      const char* caso;
      const char* fila;  // idEstacion, idDeposito, Serial
      bool entra;
    } guardados[] = {
        {"a kept serial", "'WS1', 'DEF', 'S1'", true},
        {"again", "'WS1', 'DEF', 'S1'", false},
        {"in another warehouse", "'WS1', 'ALM2', 'S1'", true},
        {"on another workstation", "'WS2', 'DEF', 'S1'", true},
    };
    for (const char* tabla : {"SerialesGuardados", "SerialesGuardados2"})
      for (const auto& c : guardados) {
        SCOPED_TRACE(std::string(tabla) + ": " + c.caso);
        EXPECT_EQ(intentar(QStringLiteral("INSERT INTO %1 (idEstacion, idDeposito, Serial) VALUES (%2)")
                               .arg(QLatin1String(tabla), QString::fromLatin1(c.fila))),
                  c.entra);
      }
    EXPECT_TRUE(intentar("INSERT INTO RptTemporal_SerialesMostrar (idInstancia, Serial, idItem) VALUES ('{G}', 'S1', 'DEF')"));
  }

  void compruebaCambios() {
    EXPECT_FALSE(intentar("INSERT INTO CambiosPorGarantia (idProveedor) VALUES ('NOESTA')"));
    sql("INSERT INTO CambiosPorGarantia (Inv, idProveedor, TotalPiezas) VALUES ('DEF', 'DEF', 1)");
    const QString primero = filas("SELECT MAX(idCambio) FROM CambiosPorGarantia").value(0);
    sql("INSERT INTO CambiosPorGarantia (Inv, idProveedor, TotalPiezas) VALUES ('DEF', 'DEF', 1)");
    const QString segundo = filas("SELECT MAX(idCambio) FROM CambiosPorGarantia").value(0);
    EXPECT_EQ(filas(QStringLiteral("SELECT CodigoSalida, CodigoEntrada FROM CambiosPorGarantia WHERE idCambio = %1")
                        .arg(primero)),
              QStringList{"-1|-1"});
    sql(QStringLiteral("INSERT INTO CambiosPorGarantia_Detalle (idCambio, idItem, SerialSalida, SerialEntrada) "
                       "VALUES (%1, 'DEF', 'X', 'Y')")
            .arg(segundo));
    EXPECT_FALSE(intentar("INSERT INTO CambiosPorGarantia_Detalle (idCambio, idItem) VALUES (999999, 'DEF')"));
    // An exchange's number is never given again, and its lines go with it.
    sql(QStringLiteral("DELETE FROM CambiosPorGarantia WHERE idCambio = %1").arg(segundo));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM CambiosPorGarantia_Detalle"), QStringList{"0"});
    sql("INSERT INTO CambiosPorGarantia (Inv, idProveedor) VALUES ('DEF', 'DEF')");
    EXPECT_GT(filas("SELECT MAX(idCambio) FROM CambiosPorGarantia").value(0).toInt(), segundo.toInt());
  }
};

TEST_P(EsquemaSeriales, UnaBaseNuevaTieneLasTablas) {
  crearNueva();
  compruebaSeriales();
  compruebaCambios();
}

TEST_P(EsquemaSeriales, LaActualizacionCreaLasTablasYQuedaComoUnaNueva) {
  crearAnterior();
  actualizar();
  const QStringList actualizada = estructura();
  // Once more from the version before: nothing fails, nothing is lost.
  sql("INSERT INTO InfoSeriales (Serial) VALUES ('K1')");
  sql("UPDATE Valores SET ValorLargo = 26 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(estructura(), actualizada);
  EXPECT_EQ(filas("SELECT Serial FROM InfoSeriales"), QStringList{"K1"});
  sql("DELETE FROM InfoSeriales");
  compruebaSeriales();
  compruebaCambios();

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaSeriales);

}  // namespace
