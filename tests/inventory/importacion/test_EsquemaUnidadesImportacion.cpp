// The import settings of the item units, on each engine: a database whose
// rates and factors kept four decimals, upgraded, keeps every value and
// every unit's rows in each inventory and lot, takes eight decimals, ends
// with the very structure of a new database, and takes the upgrade again,
// also after a run that broke with a column half-way moved.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PruebaEsquemaMotor.h"
#include "numeros/TasaImpuesto.h"

namespace {

const char* const kColumnas[] = {"Imp_PctArancel", "Imp_PctNac", "Imp_PctNac2", "Ext_PorcentajeSeguro",
                                 "Ext_FactorCalculoFlete"};

class EsquemaUnidadesImportacion : public PruebaEsquemaMotor {
 protected:
  // A database as the scripts made it at version 17: the unit's import
  // settings with four decimals.
  void crearAnterior() {
    const QString c = copiarGuiones();
    cambiar("schema_11b_modelo.cm", [](QString& t) {
      for (const char* col : kColumnas) {
        const QString nueva = QStringLiteral("[%1] [decimal] (19, 8)").arg(QLatin1String(col));
        ASSERT_TRUE(t.contains(nueva)) << col;
        t.replace(nueva, QStringLiteral("[%1] [decimal] (19, 4)").arg(QLatin1String(col)));
      }
    });
    cambiar("defaults.cm", [](QString& t) {
      const QRegularExpression version(QStringLiteral(R"(N'DBVERSION', 1, \d+\))"));
      ASSERT_TRUE(version.match(t).hasMatch());
      t.replace(version, QStringLiteral("N'DBVERSION', 1, 17)"));
    });
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    EXPECT_TRUE(tipo("Imp_PctArancel").contains(QStringLiteral("4"))) << tipo("Imp_PctArancel").toStdString();
  }
  // The declared type of a unit's column, as the engine gives it.
  QString tipo(const char* columna) {
    if (motor() == MotorPrueba::SQLite)
      return texto(QStringLiteral("SELECT type FROM pragma_table_xinfo('ItemsUnidades') WHERE name = '%1'")
                       .arg(QLatin1String(columna))
                       .toUtf8()
                       .constData())
          .remove(u' ');
    return texto(QStringLiteral("SELECT COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                "AND TABLE_NAME = 'ItemsUnidades' AND COLUMN_NAME = '%1'")
                     .arg(QLatin1String(columna))
                     .toUtf8()
                     .constData())
        .remove(u' ');
  }
  void unidadConDatos() {
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'ITEM UNO')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Imp_PctArancel, Imp_PctNac, Imp_PctNac2, "
        "Ext_PorcentajeSeguro, Ext_ModoCalculoFlete, Ext_FactorCalculoFlete, PesoEnGramos) VALUES ('I1', 'DEF', 1, "
        "0.1234, 0.005, 0.0075, 0.02, 2, 1.5, 250)");
    sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', 'I1', 'DEF', 12.5)");
    sql("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES ('DEF', 'I1', "
        "'DEF', 'L1', 13.25)");
  }
  QString tasa(const char* consulta) {
    const auto t = TasaImpuesto::desdeVariant(valor(consulta));
    return t ? t->toString() : QStringLiteral("?");
  }
  void compruebaDatos(const char* arancel) {
    EXPECT_EQ(tasa("SELECT Imp_PctArancel FROM ItemsUnidades WHERE idItem = 'I1'"), QLatin1String(arancel));
    EXPECT_EQ(tasa("SELECT Imp_PctNac FROM ItemsUnidades WHERE idItem = 'I1'"), "0.005");
    EXPECT_EQ(tasa("SELECT Imp_PctNac2 FROM ItemsUnidades WHERE idItem = 'I1'"), "0.0075");
    EXPECT_EQ(tasa("SELECT Ext_PorcentajeSeguro FROM ItemsUnidades WHERE idItem = 'I1'"), "0.02");
    EXPECT_EQ(tasa("SELECT Ext_FactorCalculoFlete FROM ItemsUnidades WHERE idItem = 'I1'"), "1.5");
    EXPECT_EQ(texto("SELECT Ext_ModoCalculoFlete FROM ItemsUnidades WHERE idItem = 'I1'"), "2");
    // Nothing that hangs from the unit went with its columns.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM ItemsUnidadesInv WHERE idItem = 'I1'"), "1");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM ItemsUnidadesInvCapas WHERE idItem = 'I1'"), "1");
    // Both views read the unit's settings again.
    EXPECT_EQ(tasa("SELECT Imp_PctArancel FROM VistaItemsUnidades WHERE idItem = 'I1'"), QLatin1String(arancel));
    EXPECT_EQ(tasa("SELECT Ext_FactorCalculoFlete FROM VistaItemsUnidadesCapas WHERE idItem = 'I1' AND "
                   "ItemCapaCodigo = 'L1'"),
              "1.5");
    EXPECT_EQ(texto("SELECT CostoActualIUC FROM VistaItemsUnidadesCapas WHERE idItem = 'I1'").toDouble(), 13.25);
  }
  void aVersion17() { sql("UPDATE Valores SET ValorLargo = 17 WHERE idVariable = 'DBVERSION'"); }
};

TEST_P(EsquemaUnidadesImportacion, UnaBaseNuevaGuardaTasasConOchoDecimales) {
  crearNueva();
  for (const char* c : kColumnas) EXPECT_TRUE(tipo(c).contains(QStringLiteral("19,8"))) << c;
  unidadConDatos();
  sql("UPDATE ItemsUnidades SET Imp_PctArancel = 0.12345678 WHERE idItem = 'I1'");
  compruebaDatos("0.12345678");
}

TEST_P(EsquemaUnidadesImportacion, LaActualizacionConservaLosDatosYDejaLaEstructuraDeUnaNueva) {
  crearAnterior();
  if (HasFatalFailure()) return;
  unidadConDatos();
  actualizar();
  if (HasFatalFailure()) return;
  for (const char* c : kColumnas) EXPECT_TRUE(tipo(c).contains(QStringLiteral("19,8"))) << c;
  compruebaDatos("0.1234");
  sql("UPDATE ItemsUnidades SET Imp_PctArancel = 0.12345678 WHERE idItem = 'I1'");
  compruebaDatos("0.12345678");

  // Running the version again keeps everything.
  const QStringList una = estructura();
  aVersion17();
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), una);
  compruebaDatos("0.12345678");

  // A run that broke with a column already moved aside and gone: the
  // version run again puts it back with its values.
  sql("DROP VIEW VistaItemsUnidadesCapas");
  sql("DROP VIEW VistaItemsUnidades");
  sql(motor() == MotorPrueba::SQLite
          ? "ALTER TABLE ItemsUnidades ADD COLUMN Imp_PctArancel_V20 decimal (19, 8) NOT NULL DEFAULT (0)"
          : "ALTER TABLE ItemsUnidades ADD COLUMN Imp_PctArancel_V20 decimal (19, 8) NOT NULL DEFAULT 0");
  sql("UPDATE ItemsUnidades SET Imp_PctArancel_V20 = Imp_PctArancel");
  sql("ALTER TABLE ItemsUnidades DROP COLUMN Imp_PctArancel");
  aVersion17();
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), una);
  compruebaDatos("0.12345678");

  const QStringList actualizada = estructura();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaUnidadesImportacion);
