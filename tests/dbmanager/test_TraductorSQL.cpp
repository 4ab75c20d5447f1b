// Translation of the SQL Server form of the scripts, and the cutting of a
// script file into statements.
#include <gtest/gtest.h>

#include "DivisorScript.h"
#include "TraductorSQL.h"

namespace {

struct CasoTraduccion {
  const char* sqlServer;
  const char* sqlite;
  const char* mariadb;
};

const CasoTraduccion kCasos[] = {
    // Identity column with the table's key on it.
    {"CREATE TABLE [dbo].[T] ([id] [int] IDENTITY(1,1) NOT NULL, [c] [nvarchar] (10) NULL, "
     "CONSTRAINT [PK_T] PRIMARY KEY CLUSTERED ([id]));",
     "CREATE TABLE T (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, c nvarchar (10) COLLATE NOCASE NULL);",
     "CREATE TABLE T (id int NOT NULL AUTO_INCREMENT, c VARCHAR (10) NULL, CONSTRAINT PK_T PRIMARY KEY (id)) "
     "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"},
    // Money is fixed point on both; never a float.
    {"CREATE TABLE P (Precio MONEY NOT NULL, Tasa DECIMAL(19,8) NULL, F FLOAT NULL)",
     "CREATE TABLE P (Precio DECIMAL(19,4) NOT NULL, Tasa DECIMAL(19,8) NULL, F FLOAT NULL)",
     "CREATE TABLE P (Precio DECIMAL(19,4) NOT NULL, Tasa DECIMAL(19,8) NULL, F DOUBLE NULL) "
     "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"},
    // Long texts, pictures, flags and dates.
    {"CREATE TABLE D (N NTEXT, I IMAGE, B BIT NOT NULL DEFAULT (0), F DATETIME DEFAULT (GETDATE()), M NVARCHAR(MAX))",
     "CREATE TABLE D (N TEXT COLLATE NOCASE, I BLOB, B BOOLEAN NOT NULL DEFAULT (0), "
     "F TEXT COLLATE NOCASE DEFAULT (datetime('now','localtime')), M NVARCHAR COLLATE NOCASE)",
     "CREATE TABLE D (N LONGTEXT, I LONGBLOB, B BOOLEAN NOT NULL DEFAULT (0), F DATETIME DEFAULT (CURRENT_TIMESTAMP), "
     "M LONGTEXT) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"},
    // Type names are whole words; quoted text and comments pass untouched.
    {"INSERT INTO T (IMAGEN, Nota) VALUES (N'MONEY [x] IMAGE', 'it''s') -- NVARCHAR",
     "INSERT INTO T (IMAGEN, Nota) VALUES ('MONEY [x] IMAGE', 'it''s') -- NVARCHAR",
     "INSERT INTO T (IMAGEN, Nota) VALUES (N'MONEY [x] IMAGE', 'it''s') -- NVARCHAR"},
    // Index kinds and owner prefixes go.
    {"CREATE UNIQUE NONCLUSTERED INDEX [IX_A] ON [dbo].[A] ([Codigo])",
     "CREATE UNIQUE INDEX IX_A ON A (Codigo)", "CREATE UNIQUE INDEX IX_A ON A (Codigo)"},
    // Foreign keys as written.
    {"CREATE TABLE L (Doc INT NOT NULL, CONSTRAINT FK_L FOREIGN KEY (Doc) REFERENCES H (Doc) ON DELETE CASCADE)",
     "CREATE TABLE L (Doc INT NOT NULL, CONSTRAINT FK_L FOREIGN KEY (Doc) REFERENCES H (Doc) ON DELETE CASCADE)",
     "CREATE TABLE L (Doc INT NOT NULL, CONSTRAINT FK_L FOREIGN KEY (Doc) REFERENCES H (Doc) ON DELETE CASCADE) "
     "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"},
    // A column added later compares like the others.
    {"ALTER TABLE [T] ADD [Codigo] [nvarchar] (20) NULL", "ALTER TABLE T ADD Codigo nvarchar (20) COLLATE NOCASE NULL",
     "ALTER TABLE T ADD Codigo VARCHAR (20) NULL"},
    {"CREATE TABLE S (Estado TINYINT NOT NULL)", "CREATE TABLE S (Estado TINYINT NOT NULL)",
     "CREATE TABLE S (Estado TINYINT(1) UNSIGNED NOT NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
     "COLLATE=utf8mb4_unicode_ci"},
};

}  // namespace

TEST(TraductorSQL, TranslatesEachStatementForSQLiteAndMariaDB) {
  const TraductorSQL t;
  for (const auto& c : kCasos) {
    QString sqlite = QString::fromUtf8(c.sqlServer);
    QString mariadb = sqlite;
    ASSERT_EQ(t.TraducirSentencia(sqlite, esSQL_SQLite), TraductorSQL::Resultado::Aceptada) << c.sqlServer;
    ASSERT_EQ(t.TraducirSentencia(mariadb, esSQL_MySQL), TraductorSQL::Resultado::Aceptada) << c.sqlServer;
    EXPECT_EQ(sqlite.toStdString(), c.sqlite);
    EXPECT_EQ(mariadb.toStdString(), c.mariadb);
  }
}

TEST(TraductorSQL, SameDialectUnchangedAnsiDroppedUnwritableRefused) {
  const TraductorSQL t;
  QString s = QStringLiteral("CREATE TABLE [dbo].[T] ([c] MONEY)");
  const QString original = s;
  EXPECT_EQ(t.TraducirSentencia(s, esSQL_MS), TraductorSQL::Resultado::Aceptada);
  EXPECT_EQ(s, original);
  EXPECT_EQ(t.TraducirSentencia(s, esSQL_Ansi), TraductorSQL::Resultado::Rechazada);

  // SQLite cannot add a rule to an existing table; dropping the statement
  // silently would leave the database without it.
  QString fk = QStringLiteral("ALTER TABLE L ADD CONSTRAINT FK_L FOREIGN KEY (Doc) REFERENCES H (Doc)");
  QString motivo;
  EXPECT_EQ(t.TraducirSentencia(fk, esSQL_SQLite, &motivo), TraductorSQL::Resultado::Imposible);
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(t.TraducirSentencia(fk, esSQL_MySQL), TraductorSQL::Resultado::Aceptada);
}

TEST(DivisorScript, CutsAtGoLinesAndSeparators) {
  struct Caso {
    const char* texto;
    QStringList esperadas;
  };
  const Caso casos[] = {
      // Only text followed by a separator is a statement.
      {"SELECT 1\r\nGO\r\nSELECT 2\r\n", {QStringLiteral("SELECT 1")}},
      // A final GO without a line end counts; LF-only files too.
      {"SELECT 1\nGO\nSELECT 2\nGO", {QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")}},
      // Consecutive GO lines give no empty statement.
      {"SELECT 1\r\nGO\r\nGO\r\n  GO  \r\nSELECT 2\r\nGO\r\n", {QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")}},
      // A line ending in a word that ends in GO stays in its statement.
      {"SELECT CODIGO\r\nFROM T\r\nGO\r\n", {QStringLiteral("SELECT CODIGO\nFROM T")}},
      {"SELECT 1/*_VelSep_*/SELECT 2/*_VelSep_*/", {QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")}},
      // Pieces naming dtProperties are never run.
      {"DROP TABLE dtProperties\nGO\nSELECT 3\nGO\n", {QStringLiteral("SELECT 3")}},
  };
  for (const auto& c : casos) {
    const auto r = DivisorScript::DividirScript(QString::fromUtf8(c.texto), esSQL_MS);
    EXPECT_TRUE(r.exito) << c.texto;
    EXPECT_EQ(r.sentencias, c.esperadas) << c.texto;
  }
  EXPECT_FALSE(DivisorScript::DividirScript(QStringLiteral(" \r\n"), esSQL_MS).exito);
}

TEST(DivisorScript, VersionMarkersAndTheVersionCut) {
  const QString texto = QStringLiteral(
      "/*_____000*/\nGO\nINSERT INTO A VALUES (1)\nGO\n/*_____001*/\nGO\nINSERT INTO A VALUES (2)\nGO\n"
      "/*_____012*/\nGO\n");
  const auto todo = DivisorScript::DividirScript(texto, esSQL_SQLite, -1);
  EXPECT_EQ(todo.version, 12);
  EXPECT_EQ(todo.sentencias.size(), 5);
  EXPECT_TRUE(DivisorScript::EsMarcador(todo.sentencias.last()));
  EXPECT_EQ(DivisorScript::VersionDeMarcador(todo.sentencias.last()), 12);

  const auto desde1 = DivisorScript::DividirScript(texto, esSQL_SQLite, 1);
  EXPECT_EQ(desde1.sentencias, (QStringList{QStringLiteral("INSERT INTO A VALUES (2)"), QStringLiteral("/*___*/ 12")}));
  EXPECT_EQ(desde1.version, 12);

  // A version without its marker has nothing to run.
  const auto desde7 = DivisorScript::DividirScript(texto, esSQL_SQLite, 7);
  EXPECT_TRUE(desde7.exito);
  EXPECT_TRUE(desde7.sentencias.isEmpty());
  EXPECT_EQ(desde7.version, 7);

  EXPECT_EQ(DivisorScript::MarcadorVersion(7), QStringLiteral("/*_____007*/"));
  EXPECT_EQ(DivisorScript::MarcadorVersion(1234), QStringLiteral("/*_____1234*/"));
  // The ANSI target drops every statement: nothing runs, no error.
  const auto ansi = DivisorScript::DividirScript(texto, esSQL_Ansi, -1);
  EXPECT_TRUE(ansi.exito);
  EXPECT_TRUE(ansi.sentencias.isEmpty());
}

TEST(DivisorScript, AStatementTheTargetCannotTakeFailsTheSplit) {
  const auto r = DivisorScript::DividirScript(
      QStringLiteral("CREATE TABLE A (x INT)\nGO\nALTER TABLE A ADD CONSTRAINT U UNIQUE (x)\nGO\n"), esSQL_SQLite);
  EXPECT_FALSE(r.exito);
  EXPECT_TRUE(r.sentencias.isEmpty());
  EXPECT_TRUE(r.error.contains(QStringLiteral("ADD CONSTRAINT")));
}

TEST(TraductorSQL, OnlyATableThatHasOrGainsAWholeNumberStampGetsTheStampTrigger) {
  struct Caso {
    const char* sqlServer;
    const char* tabla;  // nullptr: no trigger
  };
  const Caso casos[] = {
      {"CREATE TABLE [dbo].[Ordenes] ([id] [int] NOT NULL, [RWVS] [int] NOT NULL DEFAULT (0))", "Ordenes"},
      {"CREATE TABLE O (id INT, Nota NVARCHAR(10) DEFAULT ('a,b'), rwvs BIGINT NULL, PRIMARY KEY (id))", "O"},
      {"ALTER TABLE [dbo].[Ordenes] ADD [RWVS] [int] NOT NULL DEFAULT (0)", "Ordenes"},
      {"ALTER TABLE Ordenes ADD Nota NVARCHAR(10) NULL, RWVS INT NULL", "Ordenes"},
      // Names that merely contain it, or mention it where no column is defined.
      {"CREATE TABLE A (RWVS2 INT NOT NULL, xRWVS INT NULL)", nullptr},
      {"CREATE TABLE A (id INT, Nota NVARCHAR(20) DEFAULT (' RWVS INT'), -- RWVS INT\n x INT)", nullptr},
      {"CREATE TABLE A (id INT, CONSTRAINT C CHECK (id > 0), CONSTRAINT F FOREIGN KEY (id) REFERENCES B (RWVS))",
       nullptr},
      {"ALTER TABLE A ADD CONSTRAINT F FOREIGN KEY (RWVS) REFERENCES B (RWVS)", nullptr},
      {"UPDATE A SET RWVS = RWVS + 1", nullptr},
      // A stamp that is no number cannot be moved on by adding one.
      {"CREATE TABLE A (id INT, RWVS VARBINARY(8))", nullptr},
  };
  const TraductorSQL t;
  for (const Caso& c : casos) {
    for (enumSintaxisSQL destino : {esSQL_SQLite, esSQL_MySQL}) {
      QString s = QString::fromUtf8(c.sqlServer);
      if (t.TraducirSentencia(s, destino) != TraductorSQL::Resultado::Aceptada) continue;
      const QStringList extra = t.SentenciasComplementarias(s, destino);
      if (!c.tabla) {
        EXPECT_TRUE(extra.isEmpty()) << c.sqlServer << " -> " << extra.join(u'\n').toStdString();
        continue;
      }
      ASSERT_EQ(extra.size(), 1) << c.sqlServer;
      const QString tabla = QString::fromUtf8(c.tabla);
      EXPECT_TRUE(extra.front().startsWith(QStringLiteral("CREATE TRIGGER ") + TraductorSQL::NombreDisparadorSello(tabla) +
                                           u' '))
          << extra.front().toStdString();
      EXPECT_TRUE(extra.front().contains(QStringLiteral(" ON ") + tabla + u' ')) << extra.front().toStdString();
    }
  }
  // SQL Server and Jet keep their own ways.
  for (enumSintaxisSQL destino : {esSQL_MS, esSQL_JetSQL})
    EXPECT_TRUE(t.SentenciasComplementarias(QStringLiteral("CREATE TABLE A (RWVS INT)"), destino).isEmpty());
}

TEST(DivisorScript, TheStampTriggerFollowsItsTableAndHasNoStatementSeparatorOnMariaDB) {
  const QString texto = QStringLiteral("CREATE TABLE A (id INT, RWVS INT NOT NULL DEFAULT (0))\nGO\n"
                                       "INSERT INTO A (id) VALUES (1)\nGO\n");
  for (enumSintaxisSQL destino : {esSQL_SQLite, esSQL_MySQL}) {
    const auto r = DivisorScript::DividirScript(texto, destino);
    ASSERT_TRUE(r.exito);
    ASSERT_EQ(r.sentencias.size(), 3);
    EXPECT_TRUE(r.sentencias[0].startsWith(QStringLiteral("CREATE TABLE A")));
    EXPECT_TRUE(r.sentencias[1].startsWith(QStringLiteral("CREATE TRIGGER A_RWVS")));
    EXPECT_TRUE(r.sentencias[2].startsWith(QStringLiteral("INSERT")));
    if (destino == esSQL_MySQL) {
      EXPECT_FALSE(r.sentencias[1].contains(u';')) << r.sentencias[1].toStdString();
    }
  }
}
