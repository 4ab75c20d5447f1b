// The suppliers' change stamp and the table of the items each supplier
// sells, on each engine: a database of the layout before them upgraded
// keeps its suppliers, ends with the very tables, columns, keys, indexes
// and triggers of a new database, and both let a supplier's item links go
// with the supplier and with the item's unit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaProveedores : public PruebaEsquemaMotor {
 protected:
  // A database as the scripts made it at version 13: suppliers without
  // their stamp and no item links.
  void crearAnterior() {
    const QString c = copiarGuiones();
    cambiar("schema_12p_proveedores.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"((\t--[^\n]*\n)*\t\[RWVS\][^\n]*\n(\tCONSTRAINT \[PK_Proveedores\]))",
                         QStringLiteral("\\2")));
      EXPECT_TRUE(quitar(t, R"(CREATE TABLE \[dbo\]\.\[ProveedoresItem\].*?\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"(CREATE INDEX \[IX_ProveedoresItem_idProveedor\][^\n]*\nGO\n)"));
    });
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 13)")));
    });
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(db().record(QStringLiteral("Proveedores")).contains(QStringLiteral("RWVS")));
    ASSERT_FALSE(db().tables().contains(QStringLiteral("ProveedoresItem"), Qt::CaseInsensitive));
  }

  // What the stamp and the links' keys do, on the database at hand.
  void compruebaReglas() {
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'UNO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P2', 'DOS')");
    const int sello = texto("SELECT RWVS FROM Proveedores WHERE idProveedor = 'P1'").toInt();
    sql("UPDATE Proveedores SET Descripcion = 'UNO BIS' WHERE idProveedor = 'P1'");
    EXPECT_EQ(texto("SELECT RWVS FROM Proveedores WHERE idProveedor = 'P1'").toInt(), sello + 1);

    sql("INSERT INTO Unidades (idUnidad) VALUES ('UNDX')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'ITEM UNO')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('I1', 'UNDX', 1)");
    // A reference of 35 characters is kept whole.
    const QString ref35 = QStringLiteral("R").repeated(35);
    sql(QStringLiteral("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor, Referencia) VALUES "
                       "('DEF', 'I1', 'UNDX', 'P1', '%1')")
            .arg(ref35));
    EXPECT_EQ(texto("SELECT Referencia FROM ProveedoresItem WHERE idProveedor = 'P1'"), ref35);
    sql("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES ('DEF', 'I1', 'UNDX', 'P2')");
    // One link per inventory, item, unit and supplier; only of what is on file.
    EXPECT_FALSE(intentar("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES "
                          "('DEF', 'I1', 'UNDX', 'P1')"));
    EXPECT_FALSE(intentar("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES "
                          "('DEF', 'I1', 'UNDX', 'P9')"));
    EXPECT_FALSE(intentar("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES "
                          "('DEF', 'I9', 'UNDX', 'P1')"));
    // A renamed supplier takes its links along; a deleted one takes them away.
    sql("UPDATE Proveedores SET idProveedor = 'P3' WHERE idProveedor = 'P2'");
    EXPECT_EQ(filas("SELECT idProveedor FROM ProveedoresItem ORDER BY idProveedor"), (QStringList{"P1", "P3"}));
    sql("DELETE FROM Proveedores WHERE idProveedor = 'P3'");
    EXPECT_EQ(filas("SELECT idProveedor FROM ProveedoresItem"), QStringList{"P1"});
    // So does the item's unit.
    sql("DELETE FROM ItemsUnidades WHERE idItem = 'I1'");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM ProveedoresItem"), "0");
  }

};

TEST_P(EsquemaProveedores, UnaBaseNuevaTieneElSelloYLosEnlaces) {
  crearNueva();
  compruebaReglas();
}

TEST_P(EsquemaProveedores, LaActualizacionConservaLosProveedoresYDejaLaEstructuraDeUnaNueva) {
  crearAnterior();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, DiasCredito) VALUES ('P7', 'SIETE', 30)");
  sql("UPDATE Valores SET ValorLargo = 13 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idProveedor, Descripcion, DiasCredito, RWVS FROM Proveedores WHERE idProveedor = 'P7'"),
            QStringList{"P7|SIETE|30|0"});
  // Running the version again finds everything in place.
  const QStringList una = estructura();
  sql("UPDATE Valores SET ValorLargo = 13 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), una);
  compruebaReglas();

  const QStringList actualizada = estructura();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i) {
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaProveedores);
