// One active tax row per rate class, kept by the database itself on each
// engine whoever writes the rates, and an existing database that broke it
// before the rule was there upgraded to the tax the engine was using.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EjecutorAccionesSQL.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "UbicacionScripts.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

class ImpuestoActivoPorClase : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('IVA_080', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('IVA_120', 'IVA', 0.12, 'ALICUOTA GENERAL', 0, 0)");
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  bool intentar(const char* s) { return QSqlQuery(db()).exec(QString::fromUtf8(s)); }
  // The current tax of each class as the engine reads the table.
  QStringList actuales() {
    clsImpuesto motor;
    EXPECT_TRUE(AlmacenImpuestos::CargarTabla(db_, motor));
    QStringList r;
    for (qint32 c = 0; c < clsImpuesto::kClases; ++c) {
      QString id;
      r << (motor.ValoresImpuesto(id, c) ? id : QStringLiteral("-"));
    }
    return r;
  }
  QStringList activos() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE Activo = 1 ORDER BY idImpuesto")));
    while (q.next()) r << q.value(0).toString();
    return r;
  }
  // The database as it was before the rule: the same table without it.
  void quitarRegla() {
    if (motor() == MotorPrueba::SQLite) {
      sql("DROP INDEX UX_Impuestos_ClaseActiva");
    } else {
      sql("DROP INDEX UX_Impuestos_ClaseActiva ON Impuestos");
      sql("ALTER TABLE Impuestos DROP COLUMN UX_Impuestos_ClaseActiva");
    }
    sql("UPDATE Valores SET ValorLargo = 3 WHERE idVariable = 'DBVERSION'");
  }
  void actualizar() {
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    e.Desatendido = true;
    e.NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    ASSERT_TRUE(e.ActualizarBaseDeDatos()) << e.Log().toStdString() << e.UltimoError().toStdString();
  }
  MensajesGuionados mensajes_;
};

struct CasoRegla {
  const char* que;
  const char* sentencia;
  bool aceptada;
};

const CasoRegla kCasos[] = {
    {"a second active row of a class", "INSERT INTO Impuestos (idImpuesto, Alicuota, IndiceClase, Activo) VALUES "
                                       "('IVA_150', 0.15, 0, 1)",
     false},
    {"an inactive row of a class that has its active one", "INSERT INTO Impuestos (idImpuesto, Alicuota, IndiceClase, "
                                                            "Activo) VALUES ('IVA_150', 0.15, 0, 0)",
     true},
    {"the active row of a class that had none", "INSERT INTO Impuestos (idImpuesto, Alicuota, IndiceClase, Activo) "
                                                "VALUES ('IVA_310', 0.31, 2, 1)",
     true},
    {"activating an inactive row of a class that has its active one",
     "UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = 'IVA_120'", false},
    {"moving an active row into a class that has its active one",
     "UPDATE Impuestos SET IndiceClase = 0 WHERE idImpuesto = 'IVA_080'", false},
    {"rows outside the classes", "INSERT INTO Impuestos (idImpuesto, Alicuota, IndiceClase, Activo) VALUES "
                                 "('EXT_1', 0.05, -1, 1), ('EXT_2', 0.06, -1, 1)",
     true},
    {"every row deactivated at once", "UPDATE Impuestos SET Activo = 0", true},
};

}  // namespace

TEST_P(ImpuestoActivoPorClase, TheDatabaseRefusesASecondActiveRowOfAClassOnly) {
  for (const CasoRegla& c : kCasos) {
    SCOPED_TRACE(c.que);
    ASSERT_TRUE(db().transaction());
    EXPECT_EQ(intentar(c.sentencia), c.aceptada);
    ASSERT_TRUE(db().rollback());
    EXPECT_EQ(activos(), (QStringList{"IVA_080", "IVA_160"}));
  }
}

// The rate card's save: everything off, then the new current rows on, in
// one transaction; afterwards the old row cannot come back beside it.
TEST_P(ImpuestoActivoPorClase, TheRateSaveOrderPassesInOneTransaction) {
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Impuestos SET Activo = 0")));
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = 'IVA_120'")));
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = 'IVA_080'")));
  EXPECT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(activos(), (QStringList{"IVA_080", "IVA_120"}));
  EXPECT_FALSE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = ?"), nullptr,
                                    {QStringLiteral("IVA_160")}, {.avisarError = false}));
  EXPECT_EQ(activos(), (QStringList{"IVA_080", "IVA_120"}));
}

// A database from before the rule with two or three active rows in a
// class: the upgrade keeps the one the engine took as current, so no
// document changes tax, then the rule holds; a second run finds nothing.
TEST_P(ImpuestoActivoPorClase, TheUpgradeKeepsTheEngineCurrentTaxAndThenHoldsTheRule) {
  quitarRegla();
  sql("UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = 'IVA_120'");
  sql("INSERT INTO Impuestos (idImpuesto, Alicuota, Clase, IndiceClase, Activo, Visible) VALUES "
      "('IVA_090', 0.09, 'ALICUOTA REDUCIDA', 1, 1, 0), ('IVA_070', 0.07, 'ALICUOTA REDUCIDA', 1, 1, 1), "
      "('IVA_300', 0.30, NULL, 2, 1, 1), ('IVA_310', 0.31, 'ALICUOTA GENERAL MAS ADICIONAL', 2, 1, 1), "
      "('EXT_1', 0.05, NULL, -1, 1, 1), ('EXT_2', 0.06, NULL, -1, 1, 1)");
  const QStringList antes = actuales();
  actualizar();
  EXPECT_EQ(actuales(), antes);
  QStringList esperados{"EXT_1", "EXT_2", antes[0], antes[1], antes[2]};
  esperados.sort(Qt::CaseInsensitive);
  QStringList quedan = activos();
  quedan.sort(Qt::CaseInsensitive);
  EXPECT_EQ(quedan, esperados);
  EXPECT_FALSE(intentar("UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = 'IVA_120'"));

  sql("UPDATE Valores SET ValorLargo = 3 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(actuales(), antes);
  EXPECT_FALSE(intentar("UPDATE Impuestos SET Activo = 1 WHERE idImpuesto = 'IVA_120'"));
}

VELMORA_EN_CADA_MOTOR(ImpuestoActivoPorClase);
