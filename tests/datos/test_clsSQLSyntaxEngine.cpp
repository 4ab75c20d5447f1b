// The SQL text builder: the text it writes for the dialects no test engine
// speaks, and what its fragments do on SQLite and MariaDB for real.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <limits>
#include <stdexcept>

#include "PruebaConMotor.h"
#include "VersionMayorSQL.h"
#include "clsSQLSyntaxEngine.h"
#include "entorno/RegionalVelmora.h"

namespace {

using Fragmento = std::function<QString(const clsSQLSyntaxEngine&)>;
// Turns an expression into a lambda that names its engine s, so a table row can hold a call before
// any engine exists. It captures nothing: expr may use s and namespace-scope names such as
// kMomento, but no locals of the test. Commas in expr must sit inside parentheses, or the
// preprocessor splits the argument.
#define F(expr) [](const clsSQLSyntaxEngine& s) { return expr; }

// One row of the text table: build an engine for the dialect, run the fragment on it, and compare
// with the expected text character by character.
struct CasoTexto {
  enumSintaxisSQL sintaxis;
  Fragmento fragmento;
  // Read as UTF-8 up to the first NUL, so a row cannot expect a text with a NUL inside.
  const char* esperado;
};

// Day, month, hour, minute and second are all single digits, so the rows show which dialects pad:
// Jet writes 9:5:3 where SQL Server writes 09:05:03. Day and month differ, so swapping them would
// show as well.
const QDateTime kMomento(QDate(2024, 1, 5), QTime(9, 5, 3));
using CV = clsSQLSyntaxEngine::ColumnaValor;
using PL = clsSQLSyntaxEngine::PosicionLike;

// Labels a failed row with its dialect, since the same expression is often repeated for several of
// them. A value outside the five cases falls through to "?".
const char* nombreSintaxis(enumSintaxisSQL s) {
  switch (s) {
    case esSQL_JetSQL:
      return "Jet";
    case esSQL_MS:
      return "MS";
    case esSQL_MySQL:
      return "MySQL";
    case esSQL_Ansi:
      return "ANSI";
    case esSQL_SQLite:
      return "SQLite";
  }
  return "?";
}

}  // namespace

// The comparison is exact, spaces included, because callers glue these fragments straight to other
// text: a later test writes "SELECT" + sIIF(...) + "FROM B" and depends on the blanks at both
// ends. An empty text can also be the expected answer: Jet gets "" for an upsert, so a caller must
// be ready for no statement at all.
TEST(SQLSyntaxEngineTexto, EachDialectWritesItsOwnForms) {
  // Padding, traced for width 3: on SQL Server 7 gives RIGHT('0007', 3) = '007', while 1234 is
  // longer than 3 and gives RIGHT('0001234', 4) = '1234'; in ANSI 7 gives SUBSTRING('0007' FROM 2)
  // = '007'. The ANSI month keeps the first 8 characters of the date, '2024-01-', and adds '01'.
  // Amounts are integers in ten-thousandths: 12345678 is 1234.5678 and -50000 is -5. The lowest
  // qint64 is there because it has no positive counterpart in 64 bits, so simply changing its sign
  // would overflow.
  const CasoTexto casos[] = {
      // Text literals.
      {esSQL_MS, F(s.Strg("O'Neil")), "'O''Neil'"},
      {esSQL_JetSQL, F(s.Strg("O'Neil")), "'O''Neil'"},
      {esSQL_Ansi, F(s.Strg("a\\b'")), "'a\\b'''"},
      {esSQL_SQLite, F(s.Strg("a\\b'")), "'a\\b'''"},
      {esSQL_MySQL, F(s.Strg("O'Neil \\ \"x\"")), "'O\\'Neil \\\\ \\\"x\\\"'"},
      {esSQL_MS, F(s.Strg("   ")), "Null"},
      {esSQL_MS, F(s.Strg("   ", false)), "'   '"},
      {esSQL_MySQL, F(s.Strg("")), "Null"},
      {esSQL_MS, F(s.Strg("\t")), "'\t'"},
      {esSQL_MS, F(s.Strg(QString::fromUtf16(u"a\0b", 3))), "'ab'"},
      {esSQL_MySQL, F(s.Strg(QString::fromUtf16(u"a\0b", 3))), "'a\\0b'"},
      {esSQL_MS, F(s.ListaString({"a", "", "b"})), " ('a',Null,'b') "},
      {esSQL_MS, F(s.ListaString({})), " () "},
      // Dates and times.
      {esSQL_JetSQL, F(s.Fecha(kMomento, true)), "#01-05-2024 9:5:3#"},
      {esSQL_JetSQL, F(s.Fecha(kMomento)), "#01-05-2024#"},
      {esSQL_MS, F(s.Fecha(kMomento, true)), "'20240105 09:05:03'"},
      {esSQL_MS, F(s.Fecha(kMomento)), "'20240105'"},
      {esSQL_MySQL, F(s.Fecha(kMomento, true)), "'2024-01-05 09:05:03'"},
      {esSQL_MySQL, F(s.Fecha(kMomento)), "'2024-01-05 00:00:00'"},
      {esSQL_SQLite, F(s.Fecha(kMomento, true)), "'2024-01-05 09:05:03'"},
      {esSQL_Ansi, F(s.Fecha(kMomento, true)), "TIMESTAMP '2024-01-05 09:05:03'"},
      {esSQL_MySQL, F(s.Fecha(QDateTime(QDate(812, 3, 4), QTime(0, 0)))), "'0812-03-04 00:00:00'"},
      {esSQL_MS, F(s.Fecha(QDateTime())), "Null"},
      {esSQL_JetSQL, F(s.Hora(QTime(9, 5, 3))), "'9:5:3'"},
      {esSQL_MS, F(s.Hora(QTime(9, 5, 3))), "'9:5:3'"},
      {esSQL_SQLite, F(s.Hora(QTime(9, 5, 3))), "'09:05:03'"},
      {esSQL_Ansi, F(s.Hora(QTime(9, 5, 3))), "TIME '09:05:03'"},
      // Names.
      {esSQL_MS, F(s.nC("[Valores]")), "[Valores]"},
      {esSQL_JetSQL, F(s.nC("Val]ores")), "[Valores]"},
      {esSQL_MySQL, F(s.nC("Val`ores")), "`Valores`"},
      {esSQL_SQLite, F(s.nC("Order")), "`Order`"},
      {esSQL_Ansi, F(s.nC("[Valores]")), "[Valores]"},
      // Concatenation.
      {esSQL_JetSQL, F(s.Concat({"A", "B", "C"})), "(A & B & C)"},
      {esSQL_MS, F(s.Concat({"A", "B", "C"})), "(A + B + C)"},
      {esSQL_MySQL, F(s.Concat({"A", "B", "C"})), "CONCAT(A, B, C)"},
      {esSQL_Ansi, F(s.Concat({"A", "B", "C"})), "(A || B || C)"},
      {esSQL_MS, F(s.Concat({})), "''"},
      {esSQL_MS, F(s.Concat({"A"})), "A"},
      // Row limits.
      {esSQL_MS, F(s.LimitarRegistrosSQL(1, "SELECT * FROM Valores;")), "SELECT TOP 1 * FROM Valores;"},
      {esSQL_JetSQL, F(s.LimitarRegistrosSQL(1, " select * from T ")), "SELECT TOP 1 * from T"},
      {esSQL_MS, F(s.LimitarRegistrosSQL(1, "select top 5 * from T")), "select top 5 * from T"},
      {esSQL_MS, F(s.LimitarRegistrosSQL(1, "UPDATE T SET a = 1")), "UPDATE T SET a = 1"},
      {esSQL_MS, F(s.LimitarRegistrosSQL(3, "SELECT DISTINCT a FROM T")), "SELECT DISTINCT TOP 3 a FROM T"},
      {esSQL_MS, F(s.LimitarRegistrosSQL(3, "SELECT a FROM T WHERE b IN (SELECT TOP 1 b FROM U)")),
       "SELECT TOP 3 a FROM T WHERE b IN (SELECT TOP 1 b FROM U)"},
      {esSQL_MS, F(s.LimitarRegistrosSQL(-1, "SELECT a FROM T")), "SELECT a FROM T"},
      {esSQL_MS, F(s.LimitarRegistrosSQL(1, "SELECTION")), "SELECTION"},
      {esSQL_MySQL, F(s.LimitarRegistrosSQL(1, "SELECT * FROM Valores;")), "SELECT * FROM Valores LIMIT 1;"},
      {esSQL_SQLite, F(s.LimitarRegistrosSQL(2, "SELECT * FROM T LIMIT 5")), "SELECT * FROM T LIMIT 5"},
      {esSQL_Ansi, F(s.LimitarRegistrosSQL(1, "SELECT * FROM Valores;")),
       "SELECT * FROM Valores FETCH FIRST 1 ROWS ONLY;"},
      // Conditionals and flags.
      {esSQL_JetSQL, F(s.sIIF("a > 1", "1", "0")), " iif( a > 1, 1, 0 )"},
      {esSQL_MS, F(s.sIIF("a > 1", "1", "0", "Total", "SUM")),
       " SUM( CASE WHEN a > 1 THEN 1 ELSE 0 END)  Total "},
      {esSQL_Ansi, F(s.sIIF("a > 1", "1", "0", "Total")), " CASE WHEN a > 1 THEN 1 ELSE 0 END Total "},
      {esSQL_MS, F(s.CampoSiNo("Activo", "Act")), " CASE WHEN Activo = 1 THEN 'Si' ELSE NULL END Act "},
      {esSQL_JetSQL, F(s.CampoSiNo("Activo")), " iif( Activo = True, 'Si', NULL )"},
      {esSQL_MS, F(s.CampoSiNoExt("a > b")), " CASE WHEN a > b THEN 'Si' ELSE NULL END"},
      {esSQL_MS, F(s.Logico(true) + s.Logico(false) + s.OrdenLogico() + s.OrdenLogico(false)), "10 DESC ASC"},
      {esSQL_Ansi, F(s.Logico(true) + s.Logico(false)), "10"},
      {esSQL_JetSQL, F(s.Logico(true) + s.Logico(false) + s.OrdenLogico() + s.OrdenLogico(false)),
       "TrueFalse ASC DESC"},
      // Truncations, clock, padding.
      {esSQL_MS, F(s.FechaDia("F")), "dateadd(DAY,0, datediff(day,0, F))"},
      {esSQL_MS, F(s.FechaMes("F")), "dateadd(month,datediff(m,0,F),0)"},
      {esSQL_MS, F(s.FechaAnno("F")), "dateadd(year,datediff(year,0,F),0)"},
      {esSQL_JetSQL, F(s.FechaDia("F")), "DateValue(F)"},
      {esSQL_JetSQL, F(s.FechaMes("F")), "DateSerial(Year(F), Month(F), 1)"},
      {esSQL_JetSQL, F(s.FechaAnno("F")), "DateSerial(Year(F), 1, 1)"},
      {esSQL_Ansi, F(s.FechaDia("F")), "CAST(F AS DATE)"},
      {esSQL_Ansi, F(s.FechaMes("F")),
       "CAST(SUBSTRING(CAST(CAST(F AS DATE) AS CHAR(10)) FROM 1 FOR 8) || '01' AS DATE)"},
      {esSQL_MS, F(s.AhoraServidor()), "GETDATE()"},
      {esSQL_JetSQL, F(s.AhoraServidor()), "Now()"},
      {esSQL_Ansi, F(s.AhoraServidor()), "CURRENT_TIMESTAMP"},
      // The shared-lock read: only MariaDB needs words for it.
      {esSQL_MySQL, F(s.LecturaCompartida("SELECT a FROM t LIMIT 1;")), "SELECT a FROM t LIMIT 1 LOCK IN SHARE MODE"},
      {esSQL_SQLite, F(s.LecturaCompartida("SELECT a FROM t")), "SELECT a FROM t"},
      {esSQL_MS, F(s.LecturaCompartida("SELECT a FROM t")), "SELECT a FROM t"},
      {esSQL_JetSQL, F(s.FormatoNumero_Ceros("N", "Cod")), " Format( N, '00000' ) AS Cod"},
      {esSQL_MS, F(s.FormatoNumero_Ceros("N", "", 3)),
       " RIGHT(REPLICATE('0', 3) + LTRIM(STR(N)), CASE WHEN LEN(LTRIM(STR(N))) > 3 THEN LEN(LTRIM(STR(N))) "
       "ELSE 3 END)"},
      {esSQL_Ansi, F(s.FormatoNumero_Ceros("N", "", 3)),
       " CASE WHEN CHAR_LENGTH(CAST(N AS VARCHAR(20))) >= 3 THEN CAST(N AS VARCHAR(20)) ELSE "
       "SUBSTRING('000' || CAST(N AS VARCHAR(20)) FROM CHAR_LENGTH(CAST(N AS VARCHAR(20))) + 1) END"},
      {esSQL_JetSQL, F(s.FormatoFecha("F", "Dia", true)), " Format( F, 'dd-mmm-yy' ) Dia"},
      {esSQL_MS, F(s.FormatoFecha("F")), " F "},
      {esSQL_MySQL, F(s.FormatoFecha("F", "X")), " F X"},
      // LIKE on user text.
      {esSQL_MS, F(s.EscaparLike("50%_[x]!")), "50!%!_![x]!!"},
      {esSQL_SQLite, F(s.EscaparLike("50%_[x]!")), "50!%!_[x]!!"},
      {esSQL_JetSQL, F(s.EscaparLike("50%_[x]*?#")), "50[%][_][[]x][*][?][#]"},
      {esSQL_MySQL, F(s.CondicionLike("Nombre", "O'N%")), "Nombre LIKE '%O\\'N!%%' ESCAPE '!'"},
      {esSQL_JetSQL, F(s.CondicionLike("Nombre", "a_", PL::EmpiezaPor)), "Nombre LIKE 'a[_]%'"},
      {esSQL_MS, F(s.CondicionLike("Nombre", "a", PL::TerminaEn)), "Nombre LIKE '%a' ESCAPE '!'"},
      // Upserts where no engine of the tests speaks the dialect.
      {esSQL_MS, F(s.SentenciaUpsert("Valores", {CV{"idVariable", "'X'"}}, {CV{"ValorLargo", "2"}})),
       "MERGE INTO [Valores] WITH (HOLDLOCK) AS d USING (SELECT 'X' AS [idVariable], 2 AS [ValorLargo]) AS s "
       "ON (d.[idVariable] = s.[idVariable]) WHEN MATCHED THEN UPDATE SET [ValorLargo] = s.[ValorLargo] "
       "WHEN NOT MATCHED THEN INSERT ([idVariable], [ValorLargo]) VALUES (s.[idVariable], s.[ValorLargo]);"},
      {esSQL_Ansi, F(s.SentenciaUpsert("Valores", {CV{"idVariable", "'X'"}}, {})),
       "MERGE INTO Valores AS d USING (VALUES ('X')) AS s (idVariable) ON (d.idVariable = s.idVariable) "
       "WHEN NOT MATCHED THEN INSERT (idVariable) VALUES (s.idVariable)"},
      {esSQL_JetSQL, F(s.SentenciaUpsert("Valores", {CV{"idVariable", "'X'"}}, {CV{"Tipo", "1"}})), ""},
      // Inserts and updates of a column list, with bound values and literals.
      {esSQL_MS, F(s.SentenciaInsertar("Items", {CV{"idItem", "?"}, CV{"Oculto", s.sFalse()}})),
       "INSERT INTO [Items] ([idItem], [Oculto]) VALUES (?, 0)"},
      {esSQL_JetSQL, F(s.SentenciaInsertar("Items", {CV{"Oculto", s.sFalse()}})),
       "INSERT INTO [Items] ([Oculto]) VALUES (False)"},
      {esSQL_MySQL, F(s.SentenciaActualizar("Items", {CV{"Descripcion", "?"}, CV{"Oculto", s.sFalse()}},
                                            {CV{"idItem", "?"}})),
       "UPDATE `Items` SET `Descripcion` = ?, `Oculto` = 0 WHERE `idItem` = ?"},
      {esSQL_MS, F(s.SentenciaActualizar("E", {CV{"Cantidad", "5"}}, {CV{"Item", "'A'"}, CV{"Almacen", "'01'"}})),
       "UPDATE [E] SET [Cantidad] = 5 WHERE [Item] = 'A' AND [Almacen] = '01'"},
      // Names quoted as nC quotes them.
      {esSQL_MS, F(s.SentenciaInsertar("Mi [T]", {CV{"a]b", "1"}})), "INSERT INTO [Mi T] ([ab]) VALUES (1)"},
      {esSQL_SQLite, F(s.SentenciaActualizar("T`", {CV{"a`", "?"}}, {CV{"k", "?"}})),
       "UPDATE `T` SET `a` = ? WHERE `k` = ?"},
      {esSQL_Ansi, F(s.SentenciaInsertar("T", {CV{"a", "1"}})), "INSERT INTO T (a) VALUES (1)"},
      // Amounts.
      {esSQL_MS, F(s.CampoMonedaMoneda(12345678)), "1234.5678"},
      {esSQL_MS, F(s.CampoMonedaMoneda(-50000)), "-5"},
      {esSQL_MS, F(s.CampoMonedaMoneda(std::numeric_limits<qint64>::min())), "-922337203685477.5808"},
  };
  for (const auto& c : casos) {
    // A new engine for each row, so no dialect carries over from the row before.
    const clsSQLSyntaxEngine s(c.sintaxis);
    // EXPECT rather than ASSERT lets the loop go on, and one run reports every row that differs.
    EXPECT_EQ(c.fragmento(s), QString::fromUtf8(c.esperado)) << nombreSintaxis(c.sintaxis);
  }
}

// The amount goes into the SQL as a bare number, so the text is read with the regional separators
// and written back with a point and no grouping. Whatever does not read as a plain number becomes
// the word NULL.
TEST(SQLSyntaxEngineTexto, AmountTextBecomesANumberOrNull) {
  struct Caso {
    const char* locale;
    const char* texto;
    const char* esperado;
  };
  // Under es_VE the point groups and the comma is decimal: "1.234,56" loses the point and turns
  // the comma into one, giving 1234.56. Under en_US the roles are swapped and "1,234.56" gives the
  // same number. Missing digits on one side of the comma are accepted (",5" is 0.5, "+7," is 7),
  // but a lone sign, an inner blank or an exponent is not.
  const Caso casos[] = {
      {"es_VE", "1.234,56", "1234.56"},
      {"es_VE", " -12 ", "-12"},
      {"es_VE", ",5", "0.5"},
      {"es_VE", "+7,", "7"},
      {"en_US", "1,234.56", "1234.56"},
      // Anything else would reach the statement unquoted.
      {"es_VE", "", "NULL"},
      {"es_VE", "1;DELETE FROM T", "NULL"},
      {"es_VE", "1e5", "NULL"},
      {"es_VE", "-", "NULL"},
      {"es_VE", "12 34", "NULL"},
  };
  for (const auto& c : casos) {
    // The regional setting is shared state outside the engine, so it is set before each conversion
    // instead of being passed to it.
    RegionalVelmora::establecer(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(clsSQLSyntaxEngine(esSQL_MySQL).CampoMoneda(QString::fromUtf8(c.texto)),
              QString::fromUtf8(c.esperado))
        << c.locale << " " << c.texto;
  }
  // Without this the tests that run afterwards in the same process would inherit the last locale
  // of the table.
  RegionalVelmora::restablecer();
}

// The version is global state read when the fragment is written, not when the engine is built: one
// const engine gives both forms as the version changes around it.
TEST(SQLSyntaxEngineTexto, ShortDateOnSqlServerDependsOnTheServerVersion) {
  const clsSQLSyntaxEngine s(esSQL_MS);
  // The DATE type exists in SQL Server from major version 10 on, so 10 is the boundary and must
  // already use the CAST.
  for (int version : {10, 11, 15}) {
    EstablecerVersionMayorSQL(version);
    EXPECT_EQ(s.FormatoFecha("F", "", true), " CAST( F AS DATE )") << version;
  }
  // 9 is the last version below the boundary. 0 takes the same older form, which does not need the
  // DATE type.
  for (int version : {9, 0}) {
    EstablecerVersionMayorSQL(version);
    EXPECT_EQ(s.FormatoFecha("F", "D", true), " CONVERT( char, F, 3 ) D") << version;
  }
  // Puts the shared version back to 0 so that later tests do not see the last one set by the
  // loops.
  EstablecerVersionMayorSQL(0);
}

// A default-built engine speaks SQL Server. SintaxisSQL reads the dialect without an argument and
// changes it with one, and the change counts from the next call: the same name goes from [T] to
// `T`.
TEST(SQLSyntaxEngineTexto, DialectStartsAsSqlServerAndCanChange) {
  clsSQLSyntaxEngine s;
  EXPECT_EQ(s.SintaxisSQL(), esSQL_MS);
  EXPECT_EQ(s.nC("T"), "[T]");
  s.SintaxisSQL(esSQL_MySQL);
  EXPECT_EQ(s.nC("T"), "`T`");
  EXPECT_EQ(s.BoolOLEDBRs(), 1);
  EXPECT_EQ(s.BoolOLEDBRs(false), 0);
  EXPECT_EQ(s.Sep(), ", ");
  // The second argument holds the key columns. Without them there is nothing to match a row by, so
  // the call throws instead of returning a statement. The opposite case, a key and no other
  // columns, is valid and inserts only when the key is new.
  EXPECT_THROW(s.SentenciaUpsert("T", {}, {CV{"a", "1"}}), std::invalid_argument);
}

// Empty column lists are refused with an exception before any SQL text is returned, so a caller
// cannot run a half-built statement by mistake.
TEST(SQLSyntaxEngineTexto, InsertAndUpdateNeedTheirColumns) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  EXPECT_THROW(s.SentenciaInsertar("T", {}), std::invalid_argument);
  EXPECT_THROW(s.SentenciaActualizar("T", {}, {CV{"k", "1"}}), std::invalid_argument);
  // Without a key an update would write every row.
  EXPECT_THROW(s.SentenciaActualizar("T", {CV{"a", "1"}}, {}), std::invalid_argument);
}

// ---------------------------------------------------------------------------
// The same fragments run on both engines.

class SQLSyntaxEngineMotor : public PruebaConMotor {
 protected:
  // The base SetUp goes first because motor() is asked right after it. A skip or a fatal failure
  // in the base only leaves the base function, so it has to be checked here before going on.
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Anything that is not SQLite gets the MySQL dialect, which is the one MariaDB understands. A
    // further engine in the parameters would need its own branch here.
    s.SintaxisSQL(motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
  }

  // A failure is recorded with the statement and the driver's message, but the test goes on, so
  // later checks may fail as a consequence of the first one.
  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
  }

  // Runs a query and copies all its rows. A query that fails adds a test failure and returns an
  // empty list, so an empty list alone does not tell an error from a query without rows.
  QList<QVariantList> filas(const QString& sql) {
    QSqlQuery q(db());
    QList<QVariantList> r;
    if (!q.exec(sql)) {
      ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
      return r;
    }
    while (q.next()) {
      QVariantList fila;
      for (int i = 0; i < q.record().count(); ++i) fila << q.value(i);
      r << fila;
    }
    return r;
  }

  // Each row as its columns' texts joined by "|", a Null as "<null>".
  QStringList filasTexto(const QString& sql) {
    QStringList r;
    for (const auto& f : filas(sql)) {
      QStringList celdas;
      // toString() gives "" for a Null and for an empty text alike, so the Null needs a mark of
      // its own for the expected lists to tell them apart.
      for (const auto& v : f) celdas << (v.isNull() ? QStringLiteral("<null>") : v.toString());
      r << celdas.join(u'|');
    }
    return r;
  }

  // First column of the first row. With no rows it returns an invalid QVariant, which also answers
  // true to isNull() and 0 to toInt().
  QVariant valor(const QString& sql) {
    const auto f = filas(sql);
    return f.isEmpty() ? QVariant() : f.front().front();
  }

  // MariaDB hands back date values, SQLite its stored text.
  static QDateTime comoFecha(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    // A truncation may come back as a plain date. It becomes local midnight, the same value the
    // tests build with startOfDay().
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    // The text must have both date and time in exactly this form. A bare "2024-02-01" would give
    // an invalid QDateTime and fail the comparison, so SQLite fragments have to write the 00:00:00
    // too.
    return QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  }

  // SQLite compares text by case unless the column says NOCASE, while MariaDB follows the
  // collation the column inherits. The upsert and LIKE tests need "diasllenado" to equal
  // "DIASLLENADO" and "o'neil" to find "O'Neil%", so their tables use this type.
  QString tipoTexto() const {
    return motor() == MotorPrueba::SQLite ? QStringLiteral("TEXT COLLATE NOCASE")
                                          : QStringLiteral("VARCHAR(200)");
  }

  // Speaks SQL Server until SetUp sets the dialect of the engine under test. gtest builds a new
  // fixture for each test, so changes to it do not reach the next one.
  clsSQLSyntaxEngine s;
};

TEST_P(SQLSyntaxEngineMotor, RowLimitKeepsTheFirstRows) {
  ejecutar("CREATE TABLE T (n INTEGER PRIMARY KEY)");
  for (int i = 1; i <= 5; ++i) ejecutar(QStringLiteral("INSERT INTO T (n) VALUES (%1)").arg(i));
  // The query ends in a semicolon, so the limit has to go before it. The ORDER BY makes "the first
  // two" a fixed answer.
  EXPECT_EQ(filasTexto(s.LimitarRegistrosSQL(2, "SELECT n FROM T ORDER BY n;")), (QStringList{"1", "2"}));
  // A limit already in the query wins: one row comes back, not three.
  EXPECT_EQ(filas(s.LimitarRegistrosSQL(3, "select n from T order by n desc limit 1")).size(), 1);
  // Zero is a real limit that returns no rows, unlike a negative number, which leaves the query as
  // it was.
  EXPECT_TRUE(filas(s.LimitarRegistrosSQL(0, "SELECT n FROM T")).isEmpty());
  // The limit cuts result rows, not the rows being counted: COUNT(*) gives a single row, and it
  // still says 5.
  EXPECT_EQ(valor(s.LimitarRegistrosSQL(1, "SELECT COUNT(*) FROM T WHERE n IN (SELECT n FROM T)")).toInt(),
            5);
}

TEST_P(SQLSyntaxEngineMotor, TruncationsGiveMidnightOfTheDayMonthAndYear) {
  ejecutar("CREATE TABLE D (id INTEGER PRIMARY KEY, f DATETIME NULL)");
  // Edges of each truncation: the last second of a leap day, the last day of a year already at
  // midnight, and the first day of a year at midday.
  const QDateTime fechas[] = {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)),
                              QDateTime(QDate(2023, 12, 31), QTime(0, 0, 0)),
                              QDateTime(QDate(2024, 1, 1), QTime(12, 30, 15))};
  int id = 0;
  for (const auto& f : fechas)
    ejecutar(QStringLiteral("INSERT INTO D (id, f) VALUES (%1, %2)").arg(++id).arg(s.Fecha(f, true)));
  // A Null date, kept under an id the loop does not reach, for the last check of this test.
  ejecutar("INSERT INTO D (id, f) VALUES (99, NULL)");

  id = 0;
  for (const auto& f : fechas) {
    // Columns come back as stored value, day, month and year. For the first date they should be
    // 2024-02-29 23:59:59, then midnight of 2024-02-29, 2024-02-01 and 2024-01-01.
    const auto r = filas(QStringLiteral("SELECT f, %1, %2, %3 FROM D WHERE id = %4")
                             .arg(s.FechaDia("f"), s.FechaMes("f"), s.FechaAnno("f"))
                             .arg(++id));
    // Fatal on purpose: the lines below index r[0].
    ASSERT_EQ(r.size(), 1);
    const QDate d = f.date();
    EXPECT_EQ(comoFecha(r[0][0]), f);
    EXPECT_EQ(comoFecha(r[0][1]), d.startOfDay());
    EXPECT_EQ(comoFecha(r[0][2]), QDate(d.year(), d.month(), 1).startOfDay());
    EXPECT_EQ(comoFecha(r[0][3]), QDate(d.year(), 1, 1).startOfDay());
  }
  // Truncations compare with date literals in a WHERE, the way reports use them.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM D WHERE %1 = %2")
                      .arg(s.FechaMes("f"), s.Fecha(QDateTime(QDate(2024, 2, 1), QTime()))))
                .toInt(),
            1);
  // Ids 1 and 3 fall in 2024 and id 2 in 2023, so two rows match.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM D WHERE %1 = %2")
                      .arg(s.FechaAnno("f"), s.Fecha(QDateTime(QDate(2024, 1, 1), QTime()))))
                .toInt(),
            2);
  // A half-open range: 2024-02-29 23:59:59 is before March 1 and counts, without having to name
  // the last instant of February. The 2023 row and the Null stay out.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM D WHERE f >= %1 AND f < %2")
                      .arg(s.Fecha(QDate(2024, 1, 1).startOfDay()), s.Fecha(QDate(2024, 3, 1).startOfDay())))
                .toInt(),
            2);
  // A Null date must stay Null through all three truncations and not turn into some first day.
  const auto nulos = filas(QStringLiteral("SELECT %1, %2, %3 FROM D WHERE id = 99")
                               .arg(s.FechaDia("f"), s.FechaMes("f"), s.FechaAnno("f")));
  ASSERT_EQ(nulos.size(), 1);
  for (const auto& v : nulos[0]) EXPECT_TRUE(v.isNull());
}

TEST_P(SQLSyntaxEngineMotor, ServerClockIsNowAndComparesWithStoredDates) {
  // One second of slack on each side, so a tick between the two clock readings does not fail the
  // test. These are local times, so a server answering in UTC would fail wherever the zone has an
  // offset.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
  const QDateTime servidor = comoFecha(valor(QStringLiteral("SELECT ") + s.AhoraServidor()));
  const QDateTime despues = QDateTime::currentDateTime().addSecs(1);
  // The server's time may come in whole seconds, so the lower bound loses its milliseconds:
  // 10:00:05.700 becomes 10:00:05.000, which a server time of 10:00:05 still meets.
  EXPECT_GE(servidor, antes.addMSecs(-antes.time().msec()));
  EXPECT_LE(servidor, despues);
  ejecutar("CREATE TABLE D (f DATETIME)");
  // A row from about a day ago must count as earlier than the server's clock. This checks that
  // stored dates and the clock compare on each engine, whatever type they have there.
  ejecutar(QStringLiteral("INSERT INTO D (f) VALUES (%1)").arg(s.Fecha(antes.addDays(-1), true)));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM D WHERE f < ") + s.AhoraServidor()).toInt(), 1);
}

TEST_P(SQLSyntaxEngineMotor, TheSharedLockReadRunsInATransaction) {
  ejecutar("CREATE TABLE L (id INTEGER PRIMARY KEY, n INTEGER NULL)");
  ejecutar("INSERT INTO L (id, n) VALUES (1, 7), (2, 8)");
  // The transaction, the read and the commit all go through db(), since a transaction belongs to
  // one connection.
  ejecutar("BEGIN");
  // The limit is applied first and the lock second, because MariaDB wants LOCK IN SHARE MODE after
  // LIMIT. Descending by id, the single row is id 2, whose n is 8.
  EXPECT_EQ(valor(s.LecturaCompartida(s.LimitarRegistrosSQL(1, QStringLiteral("SELECT n FROM L ORDER BY id DESC"))))
                .toInt(),
            8);
  // Ends the transaction, and with it any lock the read took, before the test is over.
  ejecutar("COMMIT");
}

TEST_P(SQLSyntaxEngineMotor, NumbersArePaddedButNeverCut) {
  ejecutar("CREATE TABLE N (id INTEGER PRIMARY KEY, n INTEGER NULL)");
  ejecutar("INSERT INTO N (id, n) VALUES (1, 7), (2, 12345), (3, 1234567), (4, 0), (5, NULL)");
  // The default width is 5: 7 becomes 00007 and 0 becomes 00000, while 1234567 is already longer
  // and keeps all its digits. A Null stays Null instead of turning into zeros.
  EXPECT_EQ(filasTexto(QStringLiteral("SELECT %1 FROM N ORDER BY id").arg(s.FormatoNumero_Ceros("n"))),
            (QStringList{"00007", "12345", "1234567", "00000", "<null>"}));

  // Queried directly because filas() drops the column names, and here the value is looked up by
  // its alias.
  QSqlQuery q(db());
  ASSERT_TRUE(
      q.exec(QStringLiteral("SELECT %1 FROM N WHERE id = 1").arg(s.FormatoNumero_Ceros("n", "Codigo", 3))));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(QStringLiteral("Codigo")).toString(), "007");
}

TEST_P(SQLSyntaxEngineMotor, ConcatenationJoinsTextAndANullPieceGivesNull) {
  EXPECT_EQ(valor(QStringLiteral("SELECT ") + s.Concat({s.Strg("a"), s.Strg("b'"), s.Strg("c")})).toString(),
            "ab'c");
  // The expected result is Null for the whole text, not "ac", so callers must deal with nullable
  // columns before joining them.
  EXPECT_TRUE(valor(QStringLiteral("SELECT ") + s.Concat({s.Strg("a"), "NULL", s.Strg("c")})).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT ") + s.Concat({s.Strg("solo")})).toString(), "solo");
  // Joining no pieces gives an empty text, which is not the same as a Null, so both are checked.
  const QVariant vacio = valor(QStringLiteral("SELECT ") + s.Concat({}));
  EXPECT_FALSE(vacio.isNull());
  EXPECT_EQ(vacio.toString(), "");
  ejecutar(QStringLiteral("CREATE TABLE C (a %1, b INTEGER)").arg(tipoTexto()));
  ejecutar("INSERT INTO C (a, b) VALUES ('x', 42)");
  // The integer column is joined without a cast: 'x', '-' and 42 give "x-42".
  EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM C").arg(s.Concat({"a", s.Strg("-"), "b"}))).toString(),
            "x-42");
}

TEST_P(SQLSyntaxEngineMotor, ConditionalsAndFlags) {
  ejecutar("CREATE TABLE B (id INTEGER PRIMARY KEY, activo BOOLEAN NOT NULL, n INTEGER)");
  // %1 appears twice, so id and n are both i. Odd ids are active: 1, 3 and 5 are true, 2 and 4 are
  // false.
  for (int i = 1; i <= 5; ++i)
    ejecutar(
        QStringLiteral("INSERT INTO B (id, activo, n) VALUES (%1, %2, %1)").arg(i).arg(s.Logico(i % 2 == 1)));

  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM B WHERE activo = ") + s.sTrue()).toInt(), 3);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM B WHERE activo = ") + s.sFalse()).toInt(), 2);
  // With true the active rows come first, whatever direction the dialect needs for it: DESC where
  // true is 1, ASC on Jet, where True is -1. The id then breaks the ties, giving 1 here and 2 in
  // the opposite order.
  EXPECT_EQ(valor(QStringLiteral("SELECT id FROM B ORDER BY activo") + s.OrdenLogico(true) + ", id").toInt(),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT id FROM B ORDER BY activo") + s.OrdenLogico(false) + ", id").toInt(),
            2);

  EXPECT_EQ(valor(QStringLiteral("SELECT") + s.sIIF("1 = 1", s.Strg("si"), s.Strg("no"))).toString(), "si");
  EXPECT_EQ(valor(QStringLiteral("SELECT") + s.sIIF("1 = 0", s.Strg("si"), s.Strg("no"))).toString(), "no");

  QSqlQuery q(db());
  // SUM goes around the whole conditional, so rows 1 and 2 add 0 and the rest add n: 3 + 4 + 5 =
  // 12. FROM follows directly because a fragment with an alias ends in a blank.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT") + s.sIIF("n > 2", "n", "0", "Mayores", "SUM") + "FROM B"))
      << q.lastError().text().toStdString();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(QStringLiteral("Mayores")).toInt(), 3 + 4 + 5);

  // An inactive row gives Null, not a text such as "No".
  EXPECT_EQ(filasTexto(QStringLiteral("SELECT") + s.CampoSiNo("activo", "Marca") + "FROM B ORDER BY id"),
            (QStringList{"Si", "<null>", "Si", "<null>", "Si"}));
}

TEST_P(SQLSyntaxEngineMotor, TextLiteralsRoundTripNastyText) {
  QString control;
  // Characters 1 to 31. NUL is left out because dialects differ on it: SQL Server's literal drops
  // it and MySQL's writes it as \0.
  for (char16_t c = 1; c < 32; ++c) control += QChar(c);
  const QStringList textos = {
      "O'Neil",
      "''",
      "a\\b",
      "\\'",
      "'\\",
      "\\",
      "trailing\\",
      "\"quoted\"",
      "\\\"",
      "tab\tline\ncr\r",
      control,
      "\\0 \\n \\Z",
      "%_",
      "ñandú €1 😀 漢字",
      "  spaces kept  ",
      "--comment",
      "/* c */ ;",
      "x' OR '1'='1",
      QString::fromUtf16(u"\u001A\u007F"),
  };
  ejecutar(QStringLiteral("CREATE TABLE S (id INTEGER PRIMARY KEY, t %1)").arg(tipoTexto()));
  // The literal goes in with the last arg(). A later one would look for place markers inside the
  // text itself, and a text holding something like %1 would be altered.
  for (int i = 0; i < textos.size(); ++i)
    ejecutar(QStringLiteral("INSERT INTO S (id, t) VALUES (%1, %2)").arg(i).arg(s.Strg(textos[i], false)));
  for (int i = 0; i < textos.size(); ++i) {
    // Each text is checked three ways: read back from its column, matched by its own literal in a
    // WHERE, and selected as a bare literal with no column involved.
    EXPECT_EQ(valor(QStringLiteral("SELECT t FROM S WHERE id = %1").arg(i)).toString(), textos[i]) << i;
    // By id too: the case-insensitive collation may call other rows equal.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM S WHERE id = %1 AND t = %2")
                        .arg(i)
                        .arg(s.Strg(textos[i], false)))
                  .toInt(),
              1)
        << i;
    EXPECT_EQ(valor(QStringLiteral("SELECT %1").arg(s.Strg(textos[i], false))).toString(), textos[i]) << i;
  }
  // The list brings its own parentheses and surrounding blanks, so it follows IN directly. Two of
  // its three texts are stored.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM S WHERE t IN") +
                  s.ListaString({"O'Neil", "a\\b", "no such text"}))
                .toInt(),
            2);
  EXPECT_TRUE(valor(QStringLiteral("SELECT ") + s.Strg("   ")).isNull());
}

// What a caller binds in place of a literal must store the same: the same
// Null for blanks, the same characters for everything else.
TEST_P(SQLSyntaxEngineMotor, BoundTextStoresWhatItsLiteralStores) {
  // A NUL in the middle of the text. The test compares the two stored values with each other and
  // not with the source, so what matters is that both ways treat it alike.
  const QString conNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
  const QStringList textos = {"", "   ", " x ", "\t", "O'Neil", "a\\b'\"", conNul, "ñandú 😀", "\t\n"};
  ejecutar(QStringLiteral("CREATE TABLE V (id INTEGER PRIMARY KEY, t %1)").arg(tipoTexto()));
  QSqlQuery q(db());
  ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO V (id, t) VALUES (?, ?)"))) << q.lastError().text().toStdString();
  int id = 0;
  for (const QString& t : textos) {
    // Blanks become Null only when this is true; with false they must be stored as they are, both
    // ways.
    for (const bool puedeSerNulo : {true, false}) {
      // Each pass uses two ids: the even one for the literal, the next odd one for the bound
      // value. Nine texts in two modes fill ids 0 to 35.
      ejecutar(QStringLiteral("INSERT INTO V (id, t) VALUES (%1, %2)").arg(id).arg(s.Strg(t, puedeSerNulo)));
      q.bindValue(0, id + 1);
      q.bindValue(1, s.ValorStrg(t, puedeSerNulo));
      EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
      const QVariant literal = valor(QStringLiteral("SELECT t FROM V WHERE id = %1").arg(id));
      const QVariant ligado = valor(QStringLiteral("SELECT t FROM V WHERE id = %1").arg(id + 1));
      // Null is compared apart from the text, because toString() gives "" for both a Null and an
      // empty text and would hide a difference.
      EXPECT_EQ(literal.isNull(), ligado.isNull()) << id;
      EXPECT_EQ(literal.toString(), ligado.toString()) << id;
      id += 2;
    }
  }
}

TEST_P(SQLSyntaxEngineMotor, LikeFindsUserTextLiterally) {
  // The texts come in near pairs, such as 50% and 50x, a_b and axb, or c\d and cd. A wildcard or
  // backslash left unescaped would find the other one of the pair or miss its own.
  const QStringList textos = {"50%", "50x", "a_b", "axb", "a!b", "c\\d", "cd", "O'Neil%", "[x]"};
  ejecutar(QStringLiteral("CREATE TABLE L (id INTEGER PRIMARY KEY, t %1)").arg(tipoTexto()));
  for (int i = 0; i < textos.size(); ++i)
    ejecutar(QStringLiteral("INSERT INTO L (id, t) VALUES (%1, %2)").arg(i).arg(s.Strg(textos[i])));

  struct Caso {
    QString buscado;
    PL posicion;
    QStringList esperados;
  };
  // "0%" becomes the pattern %0!%% with ! as escape, which needs a real percent sign after the 0
  // and so finds 50% but not 50x. An empty search leaves only wildcards and finds every row.
  const Caso casos[] = {
      {"0%", PL::Contiene, {"50%"}},
      {"_", PL::Contiene, {"a_b"}},
      {"!", PL::Contiene, {"a!b"}},
      {"\\", PL::Contiene, {"c\\d"}},
      {"o'neil", PL::Contiene, {"O'Neil%"}},
      {"[x", PL::Contiene, {"[x]"}},
      {"50", PL::EmpiezaPor, {"50%", "50x"}},
      {"%", PL::TerminaEn, {"50%", "O'Neil%"}},
      {"", PL::Contiene, textos},
  };
  for (const auto& c : casos) {
    // Ordered by id, the rows come in the order of insertion, which is the order the expected
    // lists are written in.
    EXPECT_EQ(filasTexto(QStringLiteral("SELECT t FROM L WHERE %1 ORDER BY id")
                             .arg(s.CondicionLike("t", c.buscado, c.posicion))),
              c.esperados)
        << c.buscado.toStdString();
  }
}

TEST_P(SQLSyntaxEngineMotor, UpsertInsertsOnceThenUpdatesByKey) {
  ejecutar(QStringLiteral("CREATE TABLE Valores (idVariable %1 NOT NULL PRIMARY KEY, Tipo INTEGER, "
                          "ValorTexto %1 NULL, ValorLargo INTEGER)")
               .arg(tipoTexto()));
  // An empty text goes through Strg and is stored as Null, while the key and the number are always
  // given a value.
  const auto upsert = [&](const QString& id, const QString& texto, int largo) {
    ejecutar(s.SentenciaUpsert(
        "Valores", {CV{"idVariable", s.Strg(id)}},
        {CV{"Tipo", "1"}, CV{"ValorTexto", s.Strg(texto)}, CV{"ValorLargo", QString::number(largo)}}));
  };
  upsert("DIASLLENADO", "", 10);
  EXPECT_EQ(filasTexto("SELECT idVariable, ValorTexto, ValorLargo FROM Valores"),
            QStringList{"DIASLLENADO|<null>|10"});
  // Codes compare without regard to case, so this is the same variable.
  upsert("diasllenado", "it's", 20);
  upsert("TARDB003", "", 1);
  // Still one row for the first code: the key keeps the spelling it was inserted with, because an
  // update writes only the other columns.
  EXPECT_EQ(filasTexto("SELECT idVariable, ValorTexto, ValorLargo FROM Valores ORDER BY idVariable"),
            (QStringList{"DIASLLENADO|it's|20", "TARDB003|<null>|1"}));

  // A composite key, and nothing to update but the key itself.
  ejecutar(QStringLiteral("CREATE TABLE E (Item %1 NOT NULL, Almacen %1 NOT NULL, Cantidad INTEGER, "
                          "PRIMARY KEY (Item, Almacen))")
               .arg(tipoTexto()));
  // The second round repeats both keys, so it must find the existing rows and neither fail on the
  // primary key nor add new ones.
  for (int i = 0; i < 2; ++i) {
    ejecutar(s.SentenciaUpsert("E", {CV{"Item", s.Strg("A")}, CV{"Almacen", s.Strg("01")}},
                               {CV{"Cantidad", "5"}}));
    // With no other columns the row is inserted if missing and otherwise left alone, so Cantidad
    // stays Null. It shares Item with the row above, which shows that the match needs the whole
    // key.
    ejecutar(s.SentenciaUpsert("E", {CV{"Item", s.Strg("A")}, CV{"Almacen", s.Strg("02")}}, {}));
  }
  EXPECT_EQ(filasTexto("SELECT Almacen, Cantidad FROM E ORDER BY Almacen"),
            (QStringList{"01|5", "02|<null>"}));
}

TEST_P(SQLSyntaxEngineMotor, InsertAndUpdateOfAColumnListBindTheirValues) {
  ejecutar(QStringLiteral("CREATE TABLE E (Item %1 NOT NULL, Almacen %1 NOT NULL, Cantidad INTEGER, Nota %1 NULL, "
                          "Activo INTEGER, PRIMARY KEY (Item, Almacen))")
               .arg(tipoTexto()));
  // Binds the values in the order of the question marks and returns how many rows the statement
  // changed.
  const auto correr = [&](const QString& sql, const QVariantList& valores) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    return q.numRowsAffected();
  };
  // Five columns but four question marks: Activo is written as a literal in the statement, so the
  // value lists have no entry for it.
  const QString insertar = s.SentenciaInsertar(
      "E", {CV{"Item", "?"}, CV{"Almacen", "?"}, CV{"Cantidad", "?"}, CV{"Nota", "?"}, CV{"Activo", s.sTrue()}});
  EXPECT_EQ(correr(insertar, {"A", "01", 5, "it's"}), 1);
  // The blanks are bound as a Null, the same as their literal would give.
  EXPECT_EQ(correr(insertar, {"A", "02", 7, s.ValorStrg("  ")}), 1);
  // The SET columns are written before the key, so the values go Cantidad, Nota, Item, Almacen: 9
  // and "otra" are stored where the key is A and 02.
  const QString actualizar = s.SentenciaActualizar("E", {CV{"Cantidad", "?"}, CV{"Nota", "?"}, CV{"Activo", s.sFalse()}},
                                                   {CV{"Item", "?"}, CV{"Almacen", "?"}});
  EXPECT_EQ(correr(actualizar, {9, "otra", "A", "02"}), 1);
  // Only the row of the whole key.
  EXPECT_EQ(correr(actualizar, {1, "nada", "A", "03"}), 0);
  // Row 01 keeps its values and its true flag, which shows that neither update went beyond its own
  // key.
  EXPECT_EQ(filasTexto("SELECT Item, Almacen, Cantidad, Nota, Activo FROM E ORDER BY Almacen"),
            (QStringList{"A|01|5|it's|1", "A|02|9|otra|0"}));
}

TEST_P(SQLSyntaxEngineMotor, QuotedNamesAreIdentifiersEvenWhenReserved) {
  ejecutar(QStringLiteral("CREATE TABLE %1 (%2 INTEGER, %3 INTEGER)")
               .arg(s.nC("Mi Tabla"), s.nC("Order"), s.nC("Código")));
  // The table was created as "Mi Tabla" and is written here in lower case, and both must name the
  // same table. SQLite ignores case in names; on MariaDB it depends on the server's
  // lower_case_table_names setting.
  ejecutar(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (1, 2)")
               .arg(s.nC("mi tabla"), s.nC("Order"), s.nC("Código")));
  // 1 + 2 = 3 proves that the quoted names were read as columns. Taken as text, 'Order' + 'Código'
  // would add up to 0.
  EXPECT_EQ(
      valor(QStringLiteral("SELECT %1 + %2 FROM %3").arg(s.nC("Order"), s.nC("Código"), s.nC("Mi Tabla")))
          .toInt(),
      3);
}

// Tests written with TEST_P do not run until their fixture is instantiated with its parameters, so
// the ones above depend on this line.
VELMORA_EN_CADA_MOTOR(SQLSyntaxEngineMotor);
