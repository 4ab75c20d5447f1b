// Translation of the SQL Server form of the scripts, and the cutting of a
// script file into statements.
#include <gtest/gtest.h>

#include "DivisorScript.h"
#include "TraductorSQL.h"

#include <QRegularExpression>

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
    // An index dropped by name: SQLite's names belong to the schema.
    {"DROP INDEX IF EXISTS [IX_A] ON [dbo].[A]", "DROP INDEX IF EXISTS IX_A", "DROP INDEX IF EXISTS IX_A ON A"},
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
    // A computed column takes its type from the expression's outer CAST; a
    // kept one is stored, the others are worked out on reading. Commas,
    // brackets and the word AS inside the value stay where they are.
    {"CREATE TABLE [dbo].[C] ([F] [bit] NOT NULL DEFAULT (0), [D] [nvarchar] (30) NULL, "
     "[K] AS (CAST(CASE WHEN [F] = 1 THEN [D] END AS [nvarchar] (30))) PERSISTED, "
     "[V] AS (CAST(COALESCE([D], N'a,b (AS) c') AS [nvarchar] (40))), CONSTRAINT [PK_C] PRIMARY KEY ([D]))",
     "CREATE TABLE C (F BOOLEAN NOT NULL DEFAULT (0), D nvarchar (30) COLLATE NOCASE NULL, "
     "K nvarchar (30) COLLATE NOCASE GENERATED ALWAYS AS (CASE WHEN F = 1 THEN D END) STORED, "
     "V nvarchar (40) COLLATE NOCASE GENERATED ALWAYS AS (COALESCE(D, 'a,b (AS) c')) VIRTUAL, "
     "CONSTRAINT PK_C PRIMARY KEY (D))",
     "CREATE TABLE C (F BOOLEAN NOT NULL DEFAULT (0), D VARCHAR (30) NULL, "
     "K VARCHAR (30) AS (CASE WHEN F = 1 THEN D END) PERSISTENT, "
     "V VARCHAR (40) AS (COALESCE(D, N'a,b (AS) c')) VIRTUAL, CONSTRAINT PK_C PRIMARY KEY (D)) "
     "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"},
    // A view on the server reads with the rights of whoever queries it.
    {"CREATE VIEW [dbo].[V] AS SELECT [c] FROM [T]", "CREATE VIEW V AS SELECT c FROM T",
     "CREATE SQL SECURITY INVOKER VIEW V AS SELECT c FROM T"},
    {"create view W AS SELECT 1", "create view W AS SELECT 1", "create SQL SECURITY INVOKER VIEW W AS SELECT 1"},
    // A column worked out on reading may come later on both.
    {"ALTER TABLE [dbo].[C] ADD [W] AS (CAST([F] * 2 AS [int]))",
     "ALTER TABLE C ADD W int GENERATED ALWAYS AS (F * 2) VIRTUAL", "ALTER TABLE C ADD W int AS (F * 2) VIRTUAL"},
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

TEST(TraductorSQL, AComputedColumnWithoutItsTypeOrStoredLaterOnSQLiteIsRefused) {
  const TraductorSQL t;
  struct Caso {
    const char* sentencia;
    bool enSQLite;
    bool enMariaDB;
  };
  const Caso casos[] = {
      // Neither engine can tell the type of a bare expression.
      {"CREATE TABLE C ([D] [nvarchar] (30) NULL, [K] AS (CASE WHEN [D] = N'x' THEN [D] END) PERSISTED)", false,
       false},
      // A CAST that is not the whole expression gives no type either.
      {"CREATE TABLE C ([D] [int] NULL, [K] AS (CAST([D] AS [int]) + 1))", false, false},
      // SQLite stores no new column in rows already written.
      {"ALTER TABLE C ADD [K] AS (CAST([D] AS [int])) PERSISTED", false, true},
      {"ALTER TABLE C ADD IF NOT EXISTS [K] AS (CAST([D] AS [int])) PERSISTED", false, true},
  };
  for (const Caso& c : casos) {
    QString sqlite = QString::fromUtf8(c.sentencia);
    QString mariadb = sqlite;
    QString motivo;
    EXPECT_EQ(t.TraducirSentencia(sqlite, esSQL_SQLite, &motivo) == TraductorSQL::Resultado::Aceptada, c.enSQLite)
        << c.sentencia;
    if (!c.enSQLite) EXPECT_FALSE(motivo.isEmpty()) << c.sentencia;
    EXPECT_EQ(t.TraducirSentencia(mariadb, esSQL_MySQL) == TraductorSQL::Resultado::Aceptada, c.enMariaDB)
        << c.sentencia;
  }
  QString agregada = QStringLiteral("ALTER TABLE C ADD IF NOT EXISTS [K] AS (CAST([D] AS [int])) PERSISTED");
  ASSERT_EQ(t.TraducirSentencia(agregada, esSQL_MySQL), TraductorSQL::Resultado::Aceptada);
  EXPECT_EQ(agregada, QStringLiteral("ALTER TABLE C ADD IF NOT EXISTS K int AS (D) PERSISTENT"));
  // A column called like the word stays a plain column.
  QString comun = QStringLiteral("CREATE TABLE C ([AS] [int] NULL)");
  EXPECT_EQ(t.TraducirSentencia(comun, esSQL_SQLite), TraductorSQL::Resultado::Aceptada);
}

TEST(TraductorSQL, TheKeyChecksSwitchRunsOnMariaDBAndIsDroppedOnSQLite) {
  const TraductorSQL t;
  for (const char* texto : {"SET FOREIGN_KEY_CHECKS = 0", "set foreign_key_checks=1"}) {
    QString sqlite = QString::fromUtf8(texto);
    QString mariadb = sqlite;
    EXPECT_EQ(t.TraducirSentencia(sqlite, esSQL_SQLite), TraductorSQL::Resultado::Rechazada) << texto;
    EXPECT_EQ(t.TraducirSentencia(mariadb, esSQL_MySQL), TraductorSQL::Resultado::Aceptada) << texto;
    EXPECT_EQ(mariadb, QString::fromUtf8(texto));
  }
  // Any other SET still reaches SQLite (and fails there as before).
  QString otra = QStringLiteral("SET NAMES utf8mb4");
  EXPECT_EQ(t.TraducirSentencia(otra, esSQL_SQLite), TraductorSQL::Resultado::Aceptada);
  // SQLite's switches run there and are dropped on MariaDB.
  QString pragma = QStringLiteral("PRAGMA defer_foreign_keys = ON");
  QString enMariaDB = pragma;
  EXPECT_EQ(t.TraducirSentencia(pragma, esSQL_SQLite), TraductorSQL::Resultado::Aceptada);
  EXPECT_EQ(pragma, QStringLiteral("PRAGMA defer_foreign_keys = ON"));
  EXPECT_EQ(t.TraducirSentencia(enMariaDB, esSQL_MySQL), TraductorSQL::Resultado::Rechazada);
}

// A wider text column: MariaDB restates the column; SQLite, which keeps
// text of any length, has nothing to do; any other new type it cannot take.
TEST(TraductorSQL, AColumnsNewTypeIsAModifyOnMariaDBAndOnlyTextWideningIsDroppedOnSQLite) {
  const TraductorSQL t;
  const struct {
    const char* texto;
    TraductorSQL::Resultado sqlite;
    const char* mariadb;
  } casos[] = {
      {"ALTER TABLE [dbo].[OrdenServicios] ALTER COLUMN [idPaciente] [nvarchar] (60) NULL",
       TraductorSQL::Resultado::Rechazada, "ALTER TABLE OrdenServicios MODIFY COLUMN idPaciente VARCHAR (60) NULL"},
      {"alter table A alter column b varchar(80) not null", TraductorSQL::Resultado::Rechazada,
       "alter table A MODIFY COLUMN b varchar(80) not null"},
      {"ALTER TABLE A ALTER COLUMN b [int] NULL", TraductorSQL::Resultado::Imposible,
       "ALTER TABLE A MODIFY COLUMN b int NULL"},
  };
  for (const auto& c : casos) {
    QString sqlite = QString::fromUtf8(c.texto);
    QString mariadb = sqlite;
    EXPECT_EQ(t.TraducirSentencia(sqlite, esSQL_SQLite), c.sqlite) << c.texto;
    EXPECT_EQ(t.TraducirSentencia(mariadb, esSQL_MySQL), TraductorSQL::Resultado::Aceptada) << c.texto;
    EXPECT_EQ(mariadb.simplified(), QString::fromUtf8(c.mariadb)) << c.texto;
  }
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

  // A marker without a GO of its own keeps the statement that follows it.
  const auto pegado = DivisorScript::DividirScript(
      QStringLiteral("/*_____000*/\nGO\n/*_____001*/\n-- la siguiente\nINSERT INTO A VALUES (3)\nGO\n/*_____002*/\nGO\n"),
      esSQL_SQLite, 0);
  EXPECT_EQ(pegado.sentencias.size(), 3) << pegado.sentencias.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(DivisorScript::EsMarcador(pegado.sentencias.value(0)));
  EXPECT_TRUE(pegado.sentencias.value(1).contains(QStringLiteral("INSERT INTO A VALUES (3)")));
  EXPECT_EQ(pegado.version, 2);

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
  // A table made, or a stamp added, only where missing makes its trigger
  // only where missing.
  for (const char* sentencia : {"CREATE TABLE IF NOT EXISTS [dbo].[Estado] ([id] [int] NOT NULL, [RWVS] [int] NULL)",
                                "ALTER TABLE [dbo].[Estado] ADD IF NOT EXISTS [RWVS] [int] NOT NULL DEFAULT (0)",
                                "ALTER TABLE Estado ADD COLUMN IF NOT EXISTS RWVS INT NULL"})
    for (enumSintaxisSQL destino : {esSQL_SQLite, esSQL_MySQL}) {
      SCOPED_TRACE(sentencia);
      QString s = QString::fromUtf8(sentencia);
      ASSERT_EQ(t.TraducirSentencia(s, destino), TraductorSQL::Resultado::Aceptada);
      const QStringList extra = t.SentenciasComplementarias(s, destino);
      ASSERT_EQ(extra.size(), 1);
      EXPECT_TRUE(extra.front().startsWith(QStringLiteral("CREATE TRIGGER IF NOT EXISTS Estado_RWVS ")))
          << extra.front().toStdString();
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

namespace {

// A rule as a MariaDB trigger keeps it: its name and the condition the
// trigger tests, in the trigger's order.
QStringList reglasDelDisparador(const QString& disparador) {
  static const QRegularExpression regla(
      QStringLiteral(R"(IF NOT \((.*?)\) THEN SET texto = CONCAT\('CONSTRAINT `(\w+)` failed for `')"));
  QStringList r;
  for (auto it = regla.globalMatch(disparador); it.hasNext();) {
    const auto m = it.next();
    r << m.captured(2) + QStringLiteral(": ") + m.captured(1);
  }
  return r;
}

}  // namespace

TEST(TraductorSQL, ARuleOverAColumnAForeignKeyChangesBecomesTriggersOnMariaDBOnly) {
  struct Caso {
    const char* nombre;
    const char* tabla;
    const char* sqlServer;
    const char* sqlite;
    const char* mariadb;
    QStringList reglas;  // "name: condition" the triggers test, in order
  };
  const QString motor = QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
  const Caso casos[] = {
      {"una regla entre dos columnas que siguen un cambio de codigo", "D",
       "CREATE TABLE [dbo].[D] ([a] [nvarchar] (5) NOT NULL, [b] [nvarchar] (5) NOT NULL,\n"
       "\tCONSTRAINT [CK_D_ab] CHECK ([a] <> [b]),\n"
       "\tCONSTRAINT [FK_D] FOREIGN KEY ([a]) REFERENCES [dbo].[P] ([id]) ON UPDATE CASCADE ON DELETE NO ACTION\n)",
       "CREATE TABLE D (a nvarchar (5) COLLATE NOCASE NOT NULL, b nvarchar (5) COLLATE NOCASE NOT NULL,\n"
       "\tCONSTRAINT CK_D_ab CHECK (a <> b),\n"
       "\tCONSTRAINT FK_D FOREIGN KEY (a) REFERENCES P (id) ON UPDATE CASCADE ON DELETE NO ACTION\n)",
       "CREATE TABLE D (a VARCHAR (5) NOT NULL, b VARCHAR (5) NOT NULL,\n"
       "\tCONSTRAINT FK_D FOREIGN KEY (a) REFERENCES P (id) ON UPDATE CASCADE ON DELETE NO ACTION\n)",
       {QStringLiteral("CK_D_ab: NEW.a <> NEW.b")}},
      {"una referencia en la columna que la vacia al borrar", "E",
       "CREATE TABLE E (x INT NULL REFERENCES P (n) ON DELETE SET NULL, y INT NOT NULL, "
       "CONSTRAINT CK_E CHECK (x <> y))",
       "CREATE TABLE E (x INT NULL REFERENCES P (n) ON DELETE SET NULL, y INT NOT NULL, "
       "CONSTRAINT CK_E CHECK (x <> y))",
       "CREATE TABLE E (x INT NULL REFERENCES P (n) ON DELETE SET NULL, y INT NOT NULL)",
       {QStringLiteral("CK_E: NEW.x <> NEW.y")}},
      // A foreign key that never writes its column leaves the rule in place.
      {"una regla sobre columnas que ninguna referencia cambia", "F",
       "CREATE TABLE F ([a] [int] NOT NULL, [c] [money] NOT NULL, CONSTRAINT [CK_F] CHECK ([c] > 0 AND [a] > 0), "
       "CONSTRAINT [FK_F] FOREIGN KEY ([a]) REFERENCES [H] ([a]) ON DELETE CASCADE)",
       "CREATE TABLE F (a int NOT NULL, c DECIMAL(19,4) NOT NULL, CONSTRAINT CK_F CHECK (c > 0 AND a > 0), "
       "CONSTRAINT FK_F FOREIGN KEY (a) REFERENCES H (a) ON DELETE CASCADE)",
       "CREATE TABLE F (a int NOT NULL, c DECIMAL(19,4) NOT NULL, CONSTRAINT CK_F CHECK (c > 0 AND a > 0), "
       "CONSTRAINT FK_F FOREIGN KEY (a) REFERENCES H (a) ON DELETE CASCADE)",
       {}},
      // Only the rules over a followed column move, in their order; one
      // without a name gets the name MariaDB would give it. Quoted text and
      // function names are no columns; a comment before a moved rule goes
      // with it.
      {"varias reglas", "G",
       "CREATE TABLE G ([a] [nvarchar] (5) NOT NULL, [b] [nvarchar] (5) NOT NULL, [q] [int] NOT NULL,\n"
       "\tCONSTRAINT [CK_G_q] CHECK ([q] > 0),\n"
       "\tCHECK ([q] < 100),\n"
       "\t-- a code and its own\n"
       "\tCHECK (UPPER([a]) <> [b]),\n"
       "\tCONSTRAINT [CK_G_b] CHECK ([b] <> N'b' /* sin B */),\n"
       "\tCONSTRAINT [FK_Ga] FOREIGN KEY ([a]) REFERENCES [P] ([id]) ON UPDATE CASCADE,\n"
       "\tCONSTRAINT [FK_Gb] FOREIGN KEY ([b]) REFERENCES [P] ([id]) ON UPDATE SET NULL\n)",
       "CREATE TABLE G (a nvarchar (5) COLLATE NOCASE NOT NULL, b nvarchar (5) COLLATE NOCASE NOT NULL, "
       "q int NOT NULL,\n"
       "\tCONSTRAINT CK_G_q CHECK (q > 0),\n"
       "\tCHECK (q < 100),\n"
       "\t-- a code and its own\n"
       "\tCHECK (UPPER(a) <> b),\n"
       "\tCONSTRAINT CK_G_b CHECK (b <> 'b' /* sin B */),\n"
       "\tCONSTRAINT FK_Ga FOREIGN KEY (a) REFERENCES P (id) ON UPDATE CASCADE,\n"
       "\tCONSTRAINT FK_Gb FOREIGN KEY (b) REFERENCES P (id) ON UPDATE SET NULL\n)",
       "CREATE TABLE G (a VARCHAR (5) NOT NULL, b VARCHAR (5) NOT NULL, q int NOT NULL,\n"
       "\tCONSTRAINT CK_G_q CHECK (q > 0),\n"
       "\tCHECK (q < 100),\n"
       "\tCONSTRAINT FK_Ga FOREIGN KEY (a) REFERENCES P (id) ON UPDATE CASCADE,\n"
       "\tCONSTRAINT FK_Gb FOREIGN KEY (b) REFERENCES P (id) ON UPDATE SET NULL\n)",
       {QStringLiteral("CONSTRAINT_2: UPPER(NEW.a) <> NEW.b"), QStringLiteral("CK_G_b: NEW.b <> N'b'")}},
  };
  const TraductorSQL t;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString original = QString::fromUtf8(c.sqlServer);
    QString sqlite = original;
    QString mariadb = original;
    ASSERT_EQ(t.TraducirSentencia(sqlite, esSQL_SQLite), TraductorSQL::Resultado::Aceptada);
    ASSERT_EQ(t.TraducirSentencia(mariadb, esSQL_MySQL), TraductorSQL::Resultado::Aceptada);
    EXPECT_EQ(sqlite.toStdString(), c.sqlite);
    EXPECT_EQ(mariadb.toStdString(), (QString::fromUtf8(c.mariadb) + motor).toStdString());

    EXPECT_TRUE(t.ReglasComoDisparadores(original, esSQL_SQLite).isEmpty());
    const QStringList disparadores = t.ReglasComoDisparadores(original, esSQL_MySQL);
    if (c.reglas.isEmpty()) {
      EXPECT_TRUE(disparadores.isEmpty()) << disparadores.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(disparadores.size(), 2);
    const QString tabla = QString::fromUtf8(c.tabla);
    EXPECT_TRUE(disparadores[0].startsWith(QStringLiteral("CREATE TRIGGER ") +
                                           TraductorSQL::NombreDisparadorReglas(tabla, true) +
                                           QStringLiteral(" BEFORE INSERT ON ") + tabla + u' '))
        << disparadores[0].toStdString();
    EXPECT_TRUE(disparadores[1].startsWith(QStringLiteral("CREATE TRIGGER ") +
                                           TraductorSQL::NombreDisparadorReglas(tabla, false) +
                                           QStringLiteral(" BEFORE UPDATE ON ") + tabla + u' '))
        << disparadores[1].toStdString();
    for (const QString& d : disparadores) {
      EXPECT_EQ(reglasDelDisparador(d), c.reglas) << d.toStdString();
      EXPECT_EQ(d.count(QStringLiteral("SIGNAL SQLSTATE '23000' SET MYSQL_ERRNO = 4025")), c.reglas.size());
      // One line: the runner sends it as one statement.
      EXPECT_FALSE(d.contains(u'\n'));
    }
  }
  // Other statements and SQL Server itself keep their own ways.
  for (const char* s : {"ALTER TABLE D ADD CONSTRAINT CK CHECK (a <> b)", "INSERT INTO D VALUES ('a', 'b')"})
    EXPECT_TRUE(t.ReglasComoDisparadores(QString::fromUtf8(s), esSQL_MySQL).isEmpty()) << s;
  EXPECT_TRUE(t.ReglasComoDisparadores(QString::fromUtf8(casos[0].sqlServer), esSQL_MS).isEmpty());
}

TEST(DivisorScript, TheRuleTriggersFollowTheirTableAndItsStampTrigger) {
  const QString texto = QStringLiteral(
      "CREATE TABLE A (a INT NOT NULL, b INT NOT NULL, RWVS INT NOT NULL DEFAULT (0), CONSTRAINT CK_A CHECK (a <> b), "
      "CONSTRAINT FK_A FOREIGN KEY (a) REFERENCES P (id) ON UPDATE CASCADE)\nGO\n"
      "INSERT INTO A (a, b) VALUES (1, 2)\nGO\n");
  const auto sqlite = DivisorScript::DividirScript(texto, esSQL_SQLite);
  ASSERT_TRUE(sqlite.exito);
  ASSERT_EQ(sqlite.sentencias.size(), 3);
  EXPECT_TRUE(sqlite.sentencias[0].contains(QStringLiteral("CONSTRAINT CK_A CHECK (a <> b)")));
  EXPECT_TRUE(sqlite.sentencias[1].startsWith(QStringLiteral("CREATE TRIGGER A_RWVS")));

  const auto mariadb = DivisorScript::DividirScript(texto, esSQL_MySQL);
  ASSERT_TRUE(mariadb.exito);
  ASSERT_EQ(mariadb.sentencias.size(), 5);
  EXPECT_FALSE(mariadb.sentencias[0].contains(QStringLiteral("CHECK")));
  EXPECT_TRUE(mariadb.sentencias[1].startsWith(QStringLiteral("CREATE TRIGGER A_RWVS")));
  EXPECT_TRUE(mariadb.sentencias[2].startsWith(QStringLiteral("CREATE TRIGGER A_CK_INS BEFORE INSERT ON A ")));
  EXPECT_TRUE(mariadb.sentencias[3].startsWith(QStringLiteral("CREATE TRIGGER A_CK_UPD BEFORE UPDATE ON A ")));
  EXPECT_TRUE(mariadb.sentencias[4].startsWith(QStringLiteral("INSERT")));
}

// A filtered unique index: SQLite keeps it as a partial index; MariaDB,
// which has none, gets an invisible virtual column holding the keys of the
// filtered rows only and a unique index over it, in that order, right
// where the script has the statement. Quoted text in the filter is kept.
TEST(DivisorScript, AFilteredUniqueIndexIsPartialOnSQLiteAndAVirtualColumnOnMariaDB) {
  const QString script = QStringLiteral(
      "CREATE UNIQUE INDEX IF NOT EXISTS [UX_T_Activo] ON [dbo].[T] ([Clase], [Sede] ASC) "
      "WHERE [Activo] = 1 AND [Nota] <> 'x [y]'\nGO\n"
      "CREATE UNIQUE INDEX [UX_T_Codigo] ON [dbo].[T] ([Codigo])\nGO\n");
  const auto sqlite = DivisorScript::DividirScript(script, esSQL_SQLite);
  ASSERT_TRUE(sqlite.exito) << sqlite.error.toStdString();
  EXPECT_EQ(sqlite.sentencias.join(u'\n').toStdString(),
            "CREATE UNIQUE INDEX IF NOT EXISTS UX_T_Activo ON T (Clase, Sede ASC) WHERE Activo = 1 AND Nota <> "
            "'x [y]'\nCREATE UNIQUE INDEX UX_T_Codigo ON T (Codigo)");
  const auto maria = DivisorScript::DividirScript(script, esSQL_MySQL);
  ASSERT_TRUE(maria.exito) << maria.error.toStdString();
  EXPECT_EQ(maria.sentencias.join(u'\n').toStdString(),
            "ALTER TABLE T ADD COLUMN IF NOT EXISTS UX_T_Activo VARCHAR(255) AS (CASE WHEN Activo = 1 AND Nota <> "
            "'x [y]' THEN CONCAT_WS(CHAR(31 USING utf8mb4), Clase, Sede) END) VIRTUAL INVISIBLE\n"
            "CREATE UNIQUE INDEX IF NOT EXISTS UX_T_Activo ON T (UX_T_Activo)\n"
            "CREATE UNIQUE INDEX UX_T_Codigo ON T (Codigo)");
}
