// The shipped schema created on each engine, its upgrade, and what a failing
// script leaves behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "EjecutorAccionesSQL.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"
#include "ui/frmAccionesSQL.h"

namespace {

// Gives the first column of the first row, or -1 when the statement fails or returns no row. An
// expected count of 0 therefore also proves that the query ran. A NULL comes out as 0, because
// that is what toInt makes of it.
int consultarEntero(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql) || !q.next()) return -1;
  return q.value(0).toInt();
}

// The folder must end in a slash, since the file name is appended as it is. The result is the last
// marker in file order, not the highest number, and -1 if the file cannot be opened or holds no
// marker.
int ultimoMarcador(const QString& carpeta) {
  QFile f(carpeta + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  int v = -1;
  const QRegularExpression marca(QStringLiteral(R"(/\*_____(\d+)\*/)"));
  auto it = marca.globalMatch(QString::fromUtf8(f.readAll()));
  while (it.hasNext()) v = it.next().captured(1).toInt();
  return v;
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only: the
// calling test goes on, already marked as failed. The file is closed when f goes out of scope, so
// the text is on disk before an executor reads it.
void escribir(const QString& ruta, const QString& texto) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto.toUtf8());
}

}  // namespace

// Fixture run once per engine. Tests create a database through crear, then take a fresh executor
// from ejecutor for an upgrade, so that the log, error and flags they check belong to that run
// alone. Both executors work on the same db(), which is how the upgrade sees what the creation
// left.
class EsquemaDB : public PruebaConMotor {
 protected:
  void TearDown() override {
    // The executor was built on the base fixture's connection, so it goes before the base tears
    // down.
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  // An executor on the test database, which exists and is empty.
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    // Upgrade runs get this flag as well, although by then the database already holds its tables.
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->NombreDB = db().databaseName();
    // For SQLite databaseName() is the path of a file, not the name of a database on a server, so
    // the name is left empty.
    if (motor() == MotorPrueba::SQLite) e->NombreDB.clear();
    return e;
  }
  // The pointer handed out belongs to creador_ and is good until the next call to crear or the end
  // of the test. It is set on failure too, so a test can print the log and the error of a creation
  // that went wrong.
  bool crear(const QString& carpeta, EjecutorAccionesSQL** salida = nullptr) {
    creador_ = ejecutor(carpeta);
    QString descripcion;
    const bool ok = creador_->CrearBaseDeDatos(descripcion);
    if (salida) *salida = creador_.get();
    return ok;
  }

  // Part of the fixture, so a test can queue the answer to a message box beforehand or check that
  // none was shown.
  MensajesGuionados mensajes;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

// Creates from the shipped scripts, upgrades straight away, and then checks on the resulting
// tables the behaviour that both engines must share.
TEST_P(EsquemaDB, ShippedScriptsCreateAFreshDatabaseAndItsUpgradeHasNothingToDo) {
  const QString carpeta = UbicacionScripts::Carpeta();
  ASSERT_FALSE(carpeta.isEmpty());
  EjecutorAccionesSQL* e = nullptr;
  // The streamed texts are evaluated only if the assertion fails, by which time crear has filled
  // e.
  ASSERT_TRUE(crear(carpeta, &e)) << e->Log().toStdString() << e->UltimoError().toStdString();
  EXPECT_FALSE(e->HuboError());

  // Names are compared without regard to case because a MariaDB server may be set up to store
  // table names in lower case.
  for (const char* tabla : {"Valores", "EstacionesDeTrabajo", "InstanciaDB", "ecDias", "CambiosDB",
                            "rptTemporal_TextoPlano", "FTSBorrar"})
    EXPECT_TRUE(db().tables().contains(QString::fromLatin1(tabla), Qt::CaseInsensitive)) << tabla;

  // A new database is born at the newest version.
  EXPECT_EQ(e->LeerVersionDB(), ultimoMarcador(carpeta));

  auto actualizar = ejecutor(carpeta);
  EXPECT_TRUE(actualizar->ActualizarBaseDeDatos()) << actualizar->Log().toStdString();
  // The recorded version already equals the last marker, so no statement lies after it and none
  // may run.
  EXPECT_FALSE(actualizar->HuboComandoEjecutado);
  EXPECT_EQ(actualizar->LeerVersionDB(), ultimoMarcador(carpeta));
  // DBINTERM is the row that an upgrade broken off midway leaves behind, as the long upgrade test
  // below shows. A run with nothing to do must not leave one.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM Valores WHERE idVariable = 'DBINTERM'")), 0);

  // Identity, case-insensitive codes and defaults behave alike on both engines.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO CambiosDB (Operacion, Tabla) VALUES (3, 'Items')")));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO CambiosDB (Operacion, Tabla) VALUES (0, 'Items')")));
  // Comparing the difference checks that the identity moves by one without tying the test to the
  // first number given.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT MAX(idCambio) - MIN(idCambio) FROM CambiosDB")), 1);
  // The two inserts named only Operacion and Tabla, so these three columns can only have been
  // filled by their defaults.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM CambiosDB WHERE Sistema = 0 AND RWVS = 0 "
                                                 "AND Fecha IS NOT NULL")),
            2);
  // The shipped stamp column moves on any write.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE CambiosDB SET Operacion = 1 WHERE Operacion = 0")));
  // The update did not mention RWVS, yet it went from 0 to 1. The filter finds a single row, as
  // the other one has Operacion 3.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT RWVS FROM CambiosDB WHERE Operacion = 1")), 1);
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO FTSBorrar (Tabla) VALUES ('Clientes')")));
  // Must be refused: under a case-insensitive collation 'CLIENTES' is the same key as the
  // 'Clientes' just stored.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO FTSBorrar (Tabla) VALUES ('CLIENTES')")));
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM FTSBorrar WHERE Tabla = 'clientes'")), 1);
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('{A}', 'caja1')")));
  // HV and SoportaTouch were left out of the insert, so they show their defaults, and '{a}' has to
  // find the row stored as '{A}'.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo WHERE HV = 0 AND "
                                                 "SoportaTouch = 0 AND idEstacion = '{a}'")),
            1);
}

// A database that stopped half-way through an upgrade runs it again from
// the version it recorded: every shipped version after 3 must run over
// what it adds already being there.
TEST_P(EsquemaDB, ShippedUpgradesRunAgainOverWhatTheyAdd) {
  const QString carpeta = UbicacionScripts::Carpeta();
  EjecutorAccionesSQL* e = nullptr;
  ASSERT_TRUE(crear(carpeta, &e)) << e->Log().toStdString() << e->UltimoError().toStdString();
  QSqlQuery q(db());
  // This purchase gives the upgrades existing data to carry over. Without it, a step that copied
  // vouchers twice would go unnoticed.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Compras (idCompania, ComprobanteRetencion) VALUES ('DEF', "
                                    "'20240300000007')")));
  // The first round runs over what creation made, the second over what the first round wrote. A
  // step that inserts without looking would show a count of 2 by then.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    // Putting the recorded version back to 3 makes the next executor run everything after marker
    // 003 again.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Valores SET ValorLargo = 3 WHERE idVariable = 'DBVERSION'")));
    auto a = ejecutor(carpeta);
    ASSERT_TRUE(a->ActualizarBaseDeDatos()) << a->Log().toStdString() << a->UltimoError().toStdString();
    EXPECT_EQ(a->LeerVersionDB(), ultimoMarcador(carpeta));
    // A voucher number stored before the counter is recorded as given, once.
    EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM ComprobantesRetencion WHERE idCompania = "
                                                   "'DEF' AND Numero = '20240300000007'")),
              1);
  }
}

TEST_P(EsquemaDB, TablesGetTheEngineTheCollationAndFixedPointMoney) {
  QTemporaryDir carpeta;
  // The slash at the end matters, because file names are joined to this path directly.
  const QString c = carpeta.path() + u'/';
  escribir(c + QStringLiteral("schema.cm"),
           QStringLiteral("CREATE TABLE [dbo].[Precios] ([Codigo] [nvarchar] (20) NOT NULL, [Precio] [money] NOT NULL, "
                          "[Tasa] [decimal] (19,8) NULL, CONSTRAINT [PK_Precios] PRIMARY KEY ([Codigo]))\nGO\n"));
  // The price has 19 significant digits, 15 before the point and 4 after, which fills
  // DECIMAL(19,4). A double cannot hold it exactly, so a column turned into a float would give
  // back another number.
  escribir(c + QStringLiteral("defaults.cm"),
           QStringLiteral("INSERT INTO Precios (Codigo, Precio) VALUES ('A', 922337203685477.5807)\nGO\n"));
  ASSERT_TRUE(crear(c));
  QSqlQuery q(db());
  if (motor() == MotorPrueba::MariaDB) {
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ENGINE, TABLE_COLLATION FROM information_schema.TABLES WHERE "
                                      "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'precios'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("InnoDB"));
    // Checks the ending and not a full name: what matters here is that the collation ignores case.
    EXPECT_TRUE(q.value(1).toString().endsWith(QStringLiteral("_ci")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT DATA_TYPE, NUMERIC_PRECISION, NUMERIC_SCALE FROM "
                                      "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                                      "TABLE_NAME = 'precios' AND COLUMN_NAME = 'Precio'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("decimal"));
    EXPECT_EQ(q.value(1).toInt(), 19);
    EXPECT_EQ(q.value(2).toInt(), 4);
    // Read as text so that the value does not pass through a double on its way to the comparison.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT CAST(Precio AS CHAR) FROM Precios")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("922337203685477.5807"));
  } else {
    // SQLite does not enforce a declared precision, but it keeps the text of the CREATE statement.
    // The translation is therefore checked in that text, not in the stored value.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Precios'")));
    ASSERT_TRUE(q.next());
    const QString sql = q.value(0).toString();
    EXPECT_TRUE(sql.contains(QStringLiteral("DECIMAL(19,4)"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("COLLATE NOCASE"))) << sql.toStdString();
  }
}

TEST_P(EsquemaDB, EveryUpdateMovesTheRowStampOnceWhetherOrNotItSetsItItself) {
  QTemporaryDir carpeta;
  const QString c = carpeta.path() + u'/';
  // The three tables cover the three ways: Ordenes is created with the stamp, Fichas gains it
  // through ALTER TABLE, and SinSello never has one.
  escribir(c + QStringLiteral("schema.cm"),
           QStringLiteral("CREATE TABLE [dbo].[Ordenes] ([id] [int] NOT NULL, [Nota] [nvarchar] (20) NULL, "
                          "[RWVS] [int] NOT NULL DEFAULT (0), CONSTRAINT [PK_Ordenes] PRIMARY KEY ([id]))\nGO\n"
                          "CREATE TABLE [dbo].[Fichas] ([id] [int] NOT NULL PRIMARY KEY)\nGO\n"
                          "ALTER TABLE [dbo].[Fichas] ADD [RWVS] [int] NULL\nGO\n"
                          "CREATE TABLE [dbo].[SinSello] ([id] [int] NOT NULL, [n] [int] NULL)\nGO\n"));
  escribir(c + QStringLiteral("defaults.cm"),
           QStringLiteral("INSERT INTO Ordenes (id, Nota) VALUES (1, 'uno')\nGO\nINSERT INTO Ordenes (id, Nota) VALUES "
                          "(2, 'dos')\nGO\nINSERT INTO Fichas (id) VALUES (1)\nGO\n"
                          "INSERT INTO SinSello (id, n) VALUES (1, 0)\nGO\n"));
  EjecutorAccionesSQL* e = nullptr;
  ASSERT_TRUE(crear(c, &e)) << e->Log().toStdString() << e->UltimoError().toStdString();

  struct Caso {
    const char* sql;
    int filas;   // rows the update reports
    int sello1;  // stamp of order 1 afterwards
    int sello2;  // stamp of order 2 afterwards
  };
  // The order counts, since each update starts from the stamps the one before it left. Order 1
  // goes 0, 1, 2, 3; then the same check against stamp 2 finds no row, reports 0 and leaves 3. A
  // new case in the middle shifts the numbers of those after it.
  const Caso casos[] = {
      {"UPDATE Ordenes SET Nota = 'a' WHERE id = 1", 1, 1, 0},
      // A write of the values the row already has is a write all the same.
      {"UPDATE Ordenes SET Nota = Nota WHERE id = 1", 1, 2, 0},
      // The concurrency check moves the stamp itself: no second step.
      {"UPDATE Ordenes SET Nota = 'b', RWVS = RWVS + 1 WHERE id = 1 AND RWVS = 2", 1, 3, 0},
      {"UPDATE Ordenes SET Nota = 'c', RWVS = RWVS + 1 WHERE id = 1 AND RWVS = 2", 0, 3, 0},
      {"UPDATE Ordenes SET RWVS = 10 WHERE id = 1", 1, 10, 0},
      // Writing the old stamp back does not keep it.
      {"UPDATE Ordenes SET RWVS = RWVS WHERE id = 1", 1, 11, 0},
      // The trigger's own write is not counted among the rows updated.
      {"UPDATE Ordenes SET Nota = 'd'", 2, 12, 1},
      {"UPDATE Ordenes SET id = 3 WHERE id = 2", 1, 12, -1},
  };
  QSqlQuery q(db());
  for (const Caso& k : casos) {
    ASSERT_TRUE(q.exec(QString::fromUtf8(k.sql))) << k.sql << ": " << q.lastError().text().toStdString();
    EXPECT_EQ(q.numRowsAffected(), k.filas) << k.sql;
    EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT RWVS FROM Ordenes WHERE id = 1")), k.sello1) << k.sql;
    // A negative sello2 means that order 2 is no longer there: its key became 3, and its stamp is
    // read under that key after the loop.
    if (k.sello2 >= 0) {
      EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT RWVS FROM Ordenes WHERE id = 2")), k.sello2) << k.sql;
    }
  }
  // A row whose key changed still got its next stamp.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT RWVS FROM Ordenes WHERE id = 3")), 2);

  // A stamp column added later follows too; a NULL stamp starts at one.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Fichas SET id = id")));
  // The row was inserted without a stamp into a column that has no default, so it held NULL. Plain
  // NULL + 1 would stay NULL and read as 0 here, so 1 proves that the trigger treats NULL as zero.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT RWVS FROM Fichas")), 1);
  // Tables without the column get no trigger.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE SinSello SET n = 1")));
  const QString disparadores =
      motor() == MotorPrueba::SQLite
          ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'")
          : QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()");
  // One trigger for Ordenes and one for Fichas. The MariaDB query is limited to the current
  // database, so triggers elsewhere on the server do not count.
  EXPECT_EQ(consultarEntero(db(), disparadores), 2);
}

TEST_P(EsquemaDB, UpgradeRunsFromTheRecordedVersionAndRecordsTheLastMarker) {
  QTemporaryDir carpeta;
  const QString c = carpeta.path() + u'/';
  // The shipped schema supplies the real Valores and FTSBorrar tables, while defaults and updates
  // are written by the test so that the versions are its own.
  QFile::copy(UbicacionScripts::Carpeta() + QStringLiteral("schema.cm"), c + QStringLiteral("schema.cm"));
  escribir(c + QStringLiteral("defaults.cm"),
           QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 1)\nGO\n"));
  ASSERT_TRUE(crear(c));
  // With version 1 recorded, the run starts after marker 001: 'nunca' is skipped, 'Items' and the
  // new column go in, and marker 002 becomes the version. It is written after crear, which does
  // not need this file.
  escribir(c + QStringLiteral("updates.cm"),
           QStringLiteral("/*_____000*/\nGO\nINSERT INTO FTSBorrar (Tabla) VALUES ('nunca')\nGO\n/*_____001*/\nGO\n"
                          "INSERT INTO FTSBorrar (Tabla) VALUES ('Items')\nGO\n"
                          "ALTER TABLE [dbo].[FTSBorrar] ADD [Motivo] [nvarchar] (40) NULL\nGO\n/*_____002*/\nGO\n"));
  auto e = ejecutor(c);
  ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
  EXPECT_TRUE(e->HuboComandoEjecutado);
  EXPECT_EQ(e->LeerVersionDB(), 2);
  // One row means 'Items' alone. A count of 2 would mean that the statements before marker 001 had
  // run as well.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM FTSBorrar")), 1);
  QSqlQuery q(db());
  EXPECT_TRUE(q.exec(QStringLiteral("UPDATE FTSBorrar SET Motivo = 'x'")));
  // The log is matched word for word, accents and spaces included, so a change to that message has
  // to be made here too.
  EXPECT_TRUE(e->Log().contains(QStringLiteral("Confirmando transacción 1 ... ...OK")));
}

TEST_P(EsquemaDB, AColumnAddedIfMissingLetsAnUpgradeRunAgain) {
  QTemporaryDir carpeta;
  const QString c = carpeta.path() + u'/';
  QFile::copy(UbicacionScripts::Carpeta() + QStringLiteral("schema.cm"), c + QStringLiteral("schema.cm"));
  escribir(c + QStringLiteral("defaults.cm"),
           QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 1)\nGO\n"));
  ASSERT_TRUE(crear(c));
  // The first column is already there, as after a run that stopped before
  // recording its version.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE FTSBorrar ADD Motivo VARCHAR(40) NULL")));
  // Motivo already exists in the first run, while Veces and VecesDoble are new. In the second run
  // all three exist, so both outcomes of IF NOT EXISTS are covered.
  escribir(c + QStringLiteral("updates.cm"),
           QStringLiteral("/*_____001*/\nGO\n"
                          "ALTER TABLE [dbo].[FTSBorrar] ADD IF NOT EXISTS [Motivo] [nvarchar] (40) NULL\nGO\n"
                          "ALTER TABLE [dbo].[FTSBorrar] ADD IF NOT EXISTS [Veces] [int] NOT NULL DEFAULT (0)\nGO\n"
                          // A column worked out on reading is found again too.
                          "ALTER TABLE [dbo].[FTSBorrar] ADD IF NOT EXISTS [VecesDoble] AS (CAST([Veces] * 2 AS "
                          "[int]))\nGO\n"
                          "/*_____002*/\nGO\n"));
  auto e = ejecutor(c);
  ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
  EXPECT_EQ(e->LeerVersionDB(), 2);
  EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO FTSBorrar (Tabla, Motivo) VALUES ('Items', 'x')")));
  // The insert did not name Veces, so the 0 comes from the default given when the column was
  // added.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT Veces FROM FTSBorrar")), 0);
  // Run again from the version before: nothing fails, nothing changes.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Valores SET ValorLargo = 1 WHERE idVariable = 'DBVERSION'")));
  auto otra = ejecutor(c);
  ASSERT_TRUE(otra->ActualizarBaseDeDatos()) << otra->Log().toStdString() << otra->UltimoError().toStdString();
  EXPECT_EQ(otra->LeerVersionDB(), 2);
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM FTSBorrar WHERE Motivo = 'x'")), 1);
  EXPECT_TRUE(q.exec(QStringLiteral("UPDATE FTSBorrar SET Veces = 3")));
  // VecesDoble was never written: it follows Veces when read, so 3 gives 6.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT VecesDoble FROM FTSBorrar")), 6);
}

TEST_P(EsquemaDB, AFailingUpgradeStatementIsReportedAndLeavesNothingHalfDone) {
  QTemporaryDir carpeta;
  const QString c = carpeta.path() + u'/';
  QFile::copy(UbicacionScripts::Carpeta() + QStringLiteral("schema.cm"), c + QStringLiteral("schema.cm"));
  escribir(c + QStringLiteral("defaults.cm"),
           QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 1)\nGO\n"));
  ASSERT_TRUE(crear(c));
  // Two good inserts come before the one that fails, each into a different table, so there is work
  // to undo. Marker 002 is never reached.
  escribir(c + QStringLiteral("updates.cm"),
           QStringLiteral("/*_____001*/\nGO\nINSERT INTO FTSBorrar (Tabla) VALUES ('Items')\nGO\n"
                          "INSERT INTO InstanciaDB (InstanciaDB) VALUES ('{X}')\nGO\n"
                          "INSERT INTO TablaQueNoExiste (x) VALUES (1)\nGO\n/*_____002*/\nGO\n"));
  auto e = ejecutor(c);
  EXPECT_FALSE(e->ActualizarBaseDeDatos());
  EXPECT_TRUE(e->HuboError());
  EXPECT_TRUE(e->UltimoError().contains(QStringLiteral("TablaQueNoExiste"))) << e->UltimoError().toStdString();
  EXPECT_TRUE(e->Log().contains(QStringLiteral("Deshaciendo transacción")));
  // Both counts must be exactly 0. If the table could not be read, the helper would give -1 and
  // the check would fail.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM FTSBorrar")), 0);
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM InstanciaDB")), 0);
  // The version stays at 1, so a later run starts again from the same marker over a database that
  // holds none of this step.
  EXPECT_EQ(e->LeerVersionDB(), 1);
  // An update run logs its failures; it never stops at a message box.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Unlike the test above, a marker is reached here before the failure, so the work up to that
// marker has to survive it.
TEST_P(EsquemaDB, ALongUpgradeKeepsEveryVersionItReachedBeforeAFailure) {
  QTemporaryDir carpeta;
  const QString c = carpeta.path() + u'/';
  QFile::copy(UbicacionScripts::Carpeta() + QStringLiteral("schema.cm"), c + QStringLiteral("schema.cm"));
  // No DBVERSION row is stored, so the upgrade takes the script from marker 000. The row 'x' is
  // there just to give creation its defaults file.
  escribir(c + QStringLiteral("defaults.cm"), QStringLiteral("INSERT INTO Valores (idVariable) VALUES ('x')\nGO\n"));
  ASSERT_TRUE(crear(c));
  QString guion = QStringLiteral("/*_____000*/\nGO\n");
  for (int i = 0; i < 31; ++i) guion += QStringLiteral("INSERT INTO FTSBorrar (Tabla) VALUES ('t%1')\nGO\n").arg(i);
  // The second 't0' repeats the key of the first of the 31 rows, t0 to t30, so the step between
  // markers 005 and 006 fails.
  guion += QStringLiteral("/*_____005*/\nGO\nINSERT INTO FTSBorrar (Tabla) VALUES ('t0')\nGO\n/*_____006*/\nGO\n");
  escribir(c + QStringLiteral("updates.cm"), guion);
  auto e = ejecutor(c);
  EXPECT_FALSE(e->ActualizarBaseDeDatos());
  EXPECT_EQ(e->LeerVersionDB(), 5);
  // The version reached is also kept under DBINTERM, the row that a completed creation and upgrade
  // do not have.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBINTERM'")), 5);
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM FTSBorrar")), 31);
}

TEST_P(EsquemaDB, CreationNeedsTheSchemaAndAtLeastOneDefaultsFile) {
  QTemporaryDir carpeta;
  const QString c = carpeta.path() + u'/';
  EXPECT_FALSE(crear(c));
  escribir(c + QStringLiteral("schema.cm"), QStringLiteral("CREATE TABLE Valores (idVariable NVARCHAR(50))\nGO\n"));
  // This attempt may already have created Valores, which would make the next CREATE TABLE fail;
  // hence the drop that follows, whose result is not checked.
  EXPECT_FALSE(crear(c));  // no defaults.cm
  // defaults002 without defaults001 ends the series after defaults.cm.
  QSqlQuery(db()).exec(QStringLiteral("DROP TABLE Valores"));
  escribir(c + QStringLiteral("defaults.cm"), QStringLiteral("INSERT INTO Valores VALUES ('a')\nGO\n"));
  escribir(c + QStringLiteral("defaults002.cm"), QStringLiteral("INSERT INTO Valores VALUES ('b')\nGO\n"));
  EXPECT_TRUE(crear(c));
  // Just 'a' is stored. Had defaults002.cm been read despite the gap, 'b' would make it 2.
  EXPECT_EQ(consultarEntero(db(), QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
}

TEST_P(EsquemaDB, TheWindowShowsTheRunAndClosesItself) {
  // The structure goes both ways: the test fills in the settings, and the window writes the log,
  // the error and the flags back into it.
  ParametrosAccionesSQL p;
  p.Conexion = db();
  p.DatabaseEstaCreadaYEnBlanco = true;
  // Empty for SQLite, as in the fixture's ejecutor.
  p.NombreDB = motor() == MotorPrueba::MariaDB ? db().databaseName() : QString();
  p.CerrarAlSalir = true;
  p.NoConfirmar = false;
  // The answer has to be queued before the call, because the closing message appears while the
  // window is still running.
  mensajes.responder(vb::OK);
  EXPECT_TRUE(frmAccionesSQL::EjecutarAccionesSQL(p)) << p.Log.toStdString() << p.UltimoError.toStdString();
  EXPECT_TRUE(p.HuboComandoEjecutado);
  EXPECT_FALSE(p.CerradoSinIniciar);
  EXPECT_TRUE(p.Log.contains(QStringLiteral("Creando tablas, índices y relaciones...")));
  // An ASSERT, so that the test stops here when no message was shown and ultima() is not asked for
  // one that does not exist.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Base de datos creada con éxito en ")));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Acciones SQL"));
}

// Without an instantiation the TEST_P bodies above would not run at all. This one supplies the
// engine that motor() reports.
VELMORA_EN_CADA_MOTOR(EsquemaDB);
