// Full-text search: the condition each engine is given for what a user
// typed, the indexes on SQLite (FTS5) and MariaDB (FULLTEXT) finding rows,
// the rebuild that FTSBorrar asks for, and the LIKE fallback finding text
// with wildcards and quotes literally.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include <set>

#include "PruebaServiciosDB.h"
#include "clsRecordset.h"
#include "textocompleto/clsFTS.h"

namespace {

// Follows a search from the text a user typed to the rows it finds. The first tests need no open
// database: condicion() only sets the engine's syntax and returns the text that is built. The
// PruebaFTS tests create the tables on an engine, let PrepararIndices() build the indexes, ask
// InstaladoOK() whether they are ready, and run the result of CondicionBusqueda() as a WHERE
// through buscar(). While the indexes are not ready that condition uses LIKE, so a search still
// finds its rows.
QString condicion(enumSintaxisSQL s, const QString& texto, bool prefijo, bool* vacia = nullptr) {
  clsDB d;
  d.SintaxisSQL(s);
  clsFTS f(d);
  bool v = false;
  const QString r = f.CondicionBusquedaFTS(texto, v, prefijo);
  if (vacia) *vacia = v;
  return r;
}

// Words are cut at runs of blanks. SQL Server and SQLite get them quoted and joined with OR, with
// the prefix asterisk inside the quotes for the first and after them for the second. The result is
// a complete SQL literal, so the apostrophe of O'Hara is doubled. For MySQL the operator signs and
// the apostrophe turn into blanks instead, which makes O'Hara two words, while a quote or asterisk
// inside d"is*co just disappears and leaves one word.
TEST(clsFTS, SearchConditionsPerEngine) {
  struct Caso {
    enumSintaxisSQL sintaxis;
    const char* texto;
    bool prefijo;
    const char* esperado;
  };
  const Caso casos[] = {
      {esSQL_MS, "disco duro", true, R"('"disco*" OR "duro*"')"},
      {esSQL_MS, "  disco    duro ", false, R"('"disco" OR "duro"')"},
      {esSQL_MS, "d\"is*co", false, R"('"disco"')"},
      {esSQL_MS, "O'Hara", false, R"('"O''Hara"')"},
      {esSQL_SQLite, "disco duro", true, R"('"disco"* OR "duro"*')"},
      {esSQL_SQLite, "O'Hara", false, R"('"O''Hara"')"},
      {esSQL_MySQL, "disco   duro", true, "'disco* duro*'"},
      {esSQL_MySQL, "+disco -duro (x) ~y @2 O'Hara", false, "'disco duro x y 2 O Hara'"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(condicion(c.sintaxis, QString::fromUtf8(c.texto), c.prefijo), QString::fromUtf8(c.esperado)) << c.texto;
}

// When no word is left the condition is the word Null, not an empty text, and vacia tells the
// caller so. It starts as false here, so the true must come from the call.
TEST(clsFTS, NothingButBlanksQuotesAndAsterisksIsAnEmptyCondition) {
  for (enumSintaxisSQL s : {esSQL_MS, esSQL_MySQL, esSQL_SQLite}) {
    bool vacia = false;
    EXPECT_EQ(condicion(s, QStringLiteral(" \" * \"\"** "), true, &vacia), QStringLiteral("Null"));
    EXPECT_TRUE(vacia);
  }
  bool vacia = false;
  // For MySQL the operator signs count as nothing too, so a text made only of them is empty.
  EXPECT_EQ(condicion(esSQL_MySQL, QStringLiteral("+-()"), true, &vacia), QStringLiteral("Null"));
  EXPECT_TRUE(vacia);
}

// The number before the first dot decides, and it has to be compared as a number: as text, "9"
// would sort after "10". A version that cannot be read is refused.
TEST(clsFTS, SqlServerVersionTest) {
  EXPECT_FALSE(clsFTS::VersionMSAdmiteFTS(QStringLiteral("9.00.5000")));
  EXPECT_TRUE(clsFTS::VersionMSAdmiteFTS(QStringLiteral("10.50.1600")));
  EXPECT_FALSE(clsFTS::VersionMSAdmiteFTS(QStringLiteral("abc")));
  EXPECT_FALSE(clsFTS::VersionMSAdmiteFTS(QString()));
}

class PruebaFTS : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so without this
    // check the statements below would run without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Each row in this table names a table whose index is to be dropped and built again.
    ejecutar(QStringLiteral("CREATE TABLE FTSBorrar (Tabla VARCHAR(128) NOT NULL)"));
    crearTablas();
  }
  // The indexes need the text columns given here: a Clientes table without them makes
  // PrepararIndices() fail. OrdenServiciosDetalle is the one with a key of two columns.
  void crearTablas(bool conClientes = true) {
    ejecutar(QStringLiteral(
        "CREATE TABLE Items (idItem VARCHAR(25) NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "Descripcion2 VARCHAR(120) NULL, ReferenciaFabrica VARCHAR(50) NULL, idMarca VARCHAR(25) NULL, "
        "idDepartamento VARCHAR(25) NULL)"));
    if (conClientes)
      ejecutar(QStringLiteral(
          "CREATE TABLE Clientes (idCliente VARCHAR(25) NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
          "Representante VARCHAR(80) NULL, Direccion VARCHAR(255) NULL, RIF VARCHAR(20) NULL, Telefonos VARCHAR(80) NULL, "
          "Observaciones TEXT NULL, email VARCHAR(120) NULL, Referencia VARCHAR(50) NULL)"));
    ejecutar(QStringLiteral("CREATE TABLE OrdenServiciosDetalle (idOrden INT NOT NULL, Linea INT NOT NULL, "
                            "Descripcion VARCHAR(255) NULL, PRIMARY KEY (idOrden, Linea))"));
  }
  // The values are bound and not written into the statement, so %, apostrophes and backslashes
  // reach the table exactly as given. The LIKE test depends on that.
  void item(const QString& id, const QString& descripcion) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)")));
    q.addBindValue(id);
    q.addBindValue(descripcion);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The table gets the alias t, so the condition must have been asked for with that alias. Being a
  // set, the result hides both order and repeated keys, and a statement that fails gives a test
  // failure and an empty set.
  std::set<QString> buscar(const QString& tabla, const QString& clave, const QString& condicion) {
    std::set<QString> r;
    QSqlQuery q(db());
    const QString sql = QStringLiteral("SELECT ") + clave + QStringLiteral(" FROM ") + tabla + QStringLiteral(" t WHERE ") + condicion;
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r.insert(q.value(0).toString());
    return r;
  }
  // On SQLite the index is an object of its own that bears the table's name; on MariaDB it has the
  // same name in every table and one catalogue row per column, hence the test for more than zero.
  bool hayIndice(const QString& tabla) {
    const QString sql =
        motor() == MotorPrueba::SQLite
            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = '%1_VelmoraFTS'").arg(tabla)
            : QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND "
                             "TABLE_NAME = '%1' AND INDEX_NAME = 'VelmoraFTS'").arg(tabla);
    return contar(sql) > 0;
  }
};

TEST_P(PruebaFTS, InstalledIndexesFindWordsAndPrefixesAndFollowTheTable) {
  item(QStringLiteral("A1"), QStringLiteral("Disco duro externo"));
  clsFTS fts(dbv);
  ASSERT_TRUE(fts.MotorActivo());
  ASSERT_TRUE(fts.PrepararIndices());
  ASSERT_TRUE(fts.InstaladoOK());
  EXPECT_TRUE(mensajes->preguntas().empty());
  for (const char* t : {"Items", "Clientes", "OrdenServiciosDetalle"}) EXPECT_TRUE(hayIndice(QLatin1String(t))) << t;
  EXPECT_FALSE(fts.InstalarFTS()) << "nothing left to install";

  // Rows written after the index was built are found too.
  item(QStringLiteral("B2"), QStringLiteral("Memoria USB"));
  item(QStringLiteral("C3"), QStringLiteral("Disquete antiguo"));
  // C3 began as "Disquete", which the prefix "disc" would match. After the update its old words
  // must have left the index, so the search below must not return it.
  ejecutar(QStringLiteral("UPDATE Items SET Descripcion = 'Teclado inalambrico' WHERE idItem = 'C3'"));

  // Starts as true, so the false checked below must have been set by the call.
  bool vacia = true;
  // With prefixes on, either word is enough: "disc" finds A1 through "Disco" and "memoria" finds
  // B2.
  const QString c = fts.CondicionBusqueda(QStringLiteral("Items"), QStringLiteral("disc memoria"), vacia, true, QStringLiteral("t"));
  ASSERT_FALSE(vacia);
  EXPECT_FALSE(c.contains(QStringLiteral("LIKE"))) << c.toStdString();
  EXPECT_EQ(buscar(QStringLiteral("Items"), QStringLiteral("t.idItem"), c),
            (std::set<QString>{QStringLiteral("A1"), QStringLiteral("B2")}));
  EXPECT_EQ(buscar(QStringLiteral("Items"), QStringLiteral("t.idItem"),
                   fts.CondicionBusqueda(QStringLiteral("Items"), QStringLiteral("teclado"), vacia, false, QStringLiteral("t"))),
            (std::set<QString>{QStringLiteral("C3")}));
  // The same condition is run again after the delete. It holds the words and not the rows found,
  // so only B2 is left.
  ejecutar(QStringLiteral("DELETE FROM Items WHERE idItem = 'A1'"));
  EXPECT_EQ(buscar(QStringLiteral("Items"), QStringLiteral("t.idItem"), c), (std::set<QString>{QStringLiteral("B2")}));

  QString clave;
  // Needs ready indexes as well as a text with something to search for; blanks, quotes and
  // asterisks alone do not count.
  EXPECT_TRUE(fts.claveFTSOK(QStringLiteral("disco"), clave));
  EXPECT_FALSE(fts.claveFTSOK(QStringLiteral(" \"* "), clave));
  EXPECT_FALSE(fts.claveFTSOK(QString(), clave));
}

// The first key column is not unique, so the index has to lead back to the exact line: (1, 1) and
// (2, 1) match, while (1, 2) belongs to order 1 but must not.
TEST_P(PruebaFTS, ServiceLinesWithATwoColumnKeyAreFound) {
  ejecutar(QStringLiteral("INSERT INTO OrdenServiciosDetalle VALUES (1, 1, 'Cambio de pantalla'), (1, 2, 'Limpieza general'), "
                          "(2, 1, 'Pantalla rota')"));
  clsFTS fts(dbv);
  ASSERT_TRUE(fts.PrepararIndices());
  ASSERT_TRUE(fts.InstaladoOK());
  bool vacia = true;
  const QString c = fts.CondicionBusqueda(QStringLiteral("OrdenServiciosDetalle"), QStringLiteral("pantalla"), vacia, true, QStringLiteral("t"));
  EXPECT_EQ(buscar(QStringLiteral("OrdenServiciosDetalle"), QStringLiteral("t.idOrden"), c),
            (std::set<QString>{QStringLiteral("1"), QStringLiteral("2")}));
  // The set above would be {1, 2} even if line (1, 2) were wrongly matched. Counting the rows
  // shows the difference: 2 and not 3.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalle t WHERE ") + c), 2);
}

TEST_P(PruebaFTS, ARebuildRequestDropsTheIndexRemovesTheRowAndTheIndexComesBack) {
  {
    clsFTS primera(dbv);
    ASSERT_TRUE(primera.PrepararIndices());
  }
  ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'Ferreteria Central')"));
  // This row is the whole request; the next PrepararIndices() acts on it.
  ejecutar(QStringLiteral("INSERT INTO FTSBorrar (Tabla) VALUES ('Clientes')"));
  // The rebuild is the set-up's (an upgrade's) work; the start after it
  // finds the index ready.
  clsFTS siguienteArranque(dbv);
  ASSERT_TRUE(siguienteArranque.PrepararIndices());
  ASSERT_TRUE(siguienteArranque.InstaladoOK());
  // A row left behind would ask for the same rebuild again the next time.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FTSBorrar")), 0);
  EXPECT_TRUE(hayIndice(QStringLiteral("Clientes")));
  // The row was written while the old index stood: the rebuilt index must
  // still find it, and follow the rows written after it.
  bool vacia = true;
  const QString c = siguienteArranque.CondicionBusqueda(QStringLiteral("Clientes"), QStringLiteral("ferreteria"), vacia,
                                                        true, QStringLiteral("t"));
  EXPECT_EQ(buscar(QStringLiteral("Clientes"), QStringLiteral("t.idCliente"), c), (std::set<QString>{QStringLiteral("C1")}));
  ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'Ferreteria Norte')"));
  EXPECT_EQ(buscar(QStringLiteral("Clientes"), QStringLiteral("t.idCliente"), c),
            (std::set<QString>{QStringLiteral("C1"), QStringLiteral("C2")}));
}

// Asks for the LIKE condition directly, without building indexes. The rows come in pairs that tell
// a literal match from a wildcard: with % as a wildcard "100%" would also find "Descuento 1000
// real", and with _ as one "cable_" would also find "cableXusb".
TEST_P(PruebaFTS, LikeFindsWildcardsAndQuotesLiterally) {
  item(QStringLiteral("P1"), QStringLiteral("Descuento 100% real"));
  item(QStringLiteral("P2"), QStringLiteral("Descuento 1000 real"));
  item(QStringLiteral("U1"), QStringLiteral("cable_usb"));
  item(QStringLiteral("U2"), QStringLiteral("cableXusb"));
  item(QStringLiteral("Q1"), QStringLiteral("Llave 1/2' O'Hara"));
  item(QStringLiteral("Q2"), QStringLiteral("Llave 1/2 OHara"));
  // One backslash is stored. MariaDB treats it as an escape in a text literal and again in a LIKE
  // pattern, so the condition must allow for both.
  item(QStringLiteral("B1"), QStringLiteral("ruta C:\\tmp"));
  clsFTS fts(dbv);
  struct Caso {
    const char* texto;
    std::set<QString> esperado;
  };
  // Several words are joined with OR, so "cable_ 100%" finds U1 and P1. The text with '1'='1 stays
  // plain words that no description contains; if its apostrophe ended the literal, every row would
  // come back.
  const Caso casos[] = {
      {"100%", {QStringLiteral("P1")}},
      {"_", {QStringLiteral("U1")}},
      {"O'Hara", {QStringLiteral("Q1")}},
      {"1/2'", {QStringLiteral("Q1")}},
      {"C:\\tmp", {QStringLiteral("B1")}},
      {"%' OR '1'='1", {}},
      {"cable_ 100%", {QStringLiteral("U1"), QStringLiteral("P1")}},
  };
  for (const Caso& c : casos) {
    bool vacia = true;
    const QString cond = fts.CondicionBusquedaLike(QStringLiteral("Items"), QString::fromUtf8(c.texto), vacia, QStringLiteral("t"));
    ASSERT_FALSE(vacia) << c.texto;
    EXPECT_EQ(buscar(QStringLiteral("Items"), QStringLiteral("t.idItem"), cond), c.esperado) << c.texto;
  }
  bool vacia = false;
  // Blank text gives an empty condition here, not the word Null that CondicionBusquedaFTS returns,
  // so the caller has to look at vacia before using it in a WHERE.
  EXPECT_TRUE(fts.CondicionBusquedaLike(QStringLiteral("Items"), QStringLiteral("  "), vacia).isEmpty());
  EXPECT_TRUE(vacia);
  // A table the search does not know is answered in the same way as an empty text.
  EXPECT_TRUE(fts.CondicionBusquedaLike(QStringLiteral("Otra"), QStringLiteral("x"), vacia).isEmpty());
  EXPECT_TRUE(vacia);
}

// A table that does not exist counts as nothing to do, so the others are indexed and full text is
// ready. A table that exists without its columns is a failure instead, as the next test shows.
TEST_P(PruebaFTS, ATableTheDatabaseDoesNotHoldYetIsSkippedSilently) {
  ejecutar(QStringLiteral("DROP TABLE Clientes"));
  item(QStringLiteral("A1"), QStringLiteral("mesa de roble"));
  clsFTS fts(dbv);
  EXPECT_TRUE(fts.PrepararIndices());
  EXPECT_TRUE(fts.InstaladoOK());
  EXPECT_TRUE(mensajes->preguntas().empty());
  bool vacia = true;
  const QString c = fts.CondicionBusqueda(QStringLiteral("Items"), QStringLiteral("roble"), vacia, true, QStringLiteral("t"));
  EXPECT_FALSE(c.contains(QStringLiteral("LIKE"))) << c.toStdString();
  EXPECT_EQ(buscar(QStringLiteral("Items"), QStringLiteral("t.idItem"), c), (std::set<QString>{QStringLiteral("A1")}));
}

TEST_P(PruebaFTS, WhenTheIndexesCannotBeBuiltSearchesFallBackToLike) {
  // A table without the columns its index covers cannot be indexed.
  ejecutar(QStringLiteral("DROP TABLE Clientes"));
  ejecutar(QStringLiteral("CREATE TABLE Clientes (idCliente VARCHAR(20) NOT NULL PRIMARY KEY)"));
  item(QStringLiteral("A1"), QStringLiteral("50% de descuento"));
  clsFTS fts(dbv);
  EXPECT_FALSE(fts.PrepararIndices());
  EXPECT_FALSE(mensajes->preguntas().empty()) << "the failed index is shown";
  // Readiness is one answer for all the tables: only Clientes cannot be indexed, yet the search in
  // Items falls back to LIKE as well.
  EXPECT_FALSE(fts.InstaladoOK());
  bool vacia = true;
  const QString c = fts.CondicionBusqueda(QStringLiteral("Items"), QStringLiteral("50%"), vacia, true, QStringLiteral("t"));
  EXPECT_TRUE(c.contains(QStringLiteral("LIKE"))) << c.toStdString();
  EXPECT_EQ(buscar(QStringLiteral("Items"), QStringLiteral("t.idItem"), c), (std::set<QString>{QStringLiteral("A1")}));
  QString clave;
  // The text itself would do; what is missing is the index.
  EXPECT_FALSE(fts.claveFTSOK(QStringLiteral("50"), clave));
}

// The program's daily start on a server asks whether full text is ready and
// never tries to make it: a login with data rights only starts without a
// message and without a statement the server refuses, searching with LIKE
// until the set-up has made the indexes, and with them afterwards.
TEST_P(PruebaFTS, TheDailyLoginOnAServerSendsNoDDL) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "logins are a server's";
  const QString login = QStringLiteral("diario_fts_") + QString::number(QCoreApplication::applicationPid());
  const QString base = db().databaseName();
  ejecutar(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login));
  ejecutar(QStringLiteral("CREATE USER '%1'@'localhost' IDENTIFIED BY 'clave'").arg(login));
  ejecutar(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO '%2'@'localhost'").arg(base, login));
  item(QStringLiteral("A1"), QStringLiteral("Disco duro externo"));
  // Starts from the fixture's own connection text, so server and database stay the same and only
  // the login changes.
  CadenaConexion c = CadenaConexion::leer(cadena());
  c.establecer(QStringLiteral("User ID"), login);
  c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
  // Each call opens a new clsDB and a new clsFTS, as a program start would, so the second one sees
  // the indexes made in between. The result goes out through listo because ASSERT_TRUE needs a
  // function that returns nothing.
  auto arrancar = [&c](bool& listo) {
    clsDB diaria;
    diaria.CadenaDeConexion(c.texto());
    ASSERT_TRUE(diaria.AbrirDB(true, true));
    clsFTS fts(diaria);
    listo = fts.InstaladoOK();
    bool vacia = true;
    // No alias is passed, since the statement below names the table without one.
    const QString cond = fts.CondicionBusqueda(QStringLiteral("Items"), QStringLiteral("disco"), vacia, true);
    EXPECT_EQ(cond.contains(QStringLiteral("LIKE")), !listo) << cond.toStdString();
    clsRecordset rs;
    ASSERT_TRUE(diaria.AbrirRs(rs, QStringLiteral("SELECT idItem FROM Items WHERE ") + cond));
    // The one row must be found both ways, with LIKE before the indexes exist and through them
    // afterwards.
    EXPECT_EQ(rs.RecordCount(), 1);
  };
  bool listo = true;
  arrancar(listo);
  EXPECT_FALSE(listo);
  EXPECT_TRUE(mensajes->preguntas().empty()) << mensajes->ultima().texto.toStdString();
  for (const char* t : {"Items", "Clientes", "OrdenServiciosDetalle"}) EXPECT_FALSE(hayIndice(QLatin1String(t))) << t;

  // Uses the fixture's connection, which may change the schema, to do the set-up's part between
  // the two starts.
  clsFTS instalacion(dbv);
  ASSERT_TRUE(instalacion.PrepararIndices());
  arrancar(listo);
  EXPECT_TRUE(listo);
  EXPECT_TRUE(mensajes->preguntas().empty());
  // The login belongs to the server, so it has to be dropped by itself.
  ejecutar(QStringLiteral("DROP USER '%1'@'localhost'").arg(login));
}

VELMORA_EN_CADA_MOTOR(PruebaFTS);

}  // namespace
