/*
 * Checks how a company scope turns into SQL conditions, a fiscal header and e-mail columns, and
 * how it is loaded from the company tables. The first tests need no database: tables of cases go
 * in and exact strings, spaces included, must come out. The fixture tests then run the conditions
 * against real rows, where the quoted and the bound form must select the same ones. The loading
 * test reuses one scope object from call to call, because a load must replace what the previous
 * one left, and a failed load must leave it untouched. The last test ties the loader to the shared
 * report state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "cifrado/clsEncriptor.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/EstadoReportes.h"
#include "engine/SeleccionCompaniaReporte.h"
#include "engine/ValoresGlobales.h"
#include "AplicacionReportesDePrueba.h"

namespace {

using Sel = SeleccionCompaniaReporte;

// Sets just the three codes the condition is built from. An empty code means that level does not
// restrict, so alcance("01", "", "") covers company 01 with whatever branch and inventory its rows
// have.
AlcanceCompania alcance(const QString& c, const QString& s, const QString& i) {
  AlcanceCompania a;
  a.CompaniaCodigo = c;
  a.CompaniaSede = s;
  a.CompaniaInventario = i;
  return a;
}

// The report decides what can be offered and the permissions can only take away from it. With
// every permission, report 5 still lacks the fourth option while 38 has it, and 2, 0 and 131 keep
// nothing but the last flag. That last flag is true in each case, whatever the permissions.
TEST(SeleccionCompaniaReporte, CadaReporteOfreceSoloLoQueSusPermisosDejan) {
  struct Caso {
    int reporte;
    PermisosCompania permisos;
    Sel::OpcionesSeleccion esperado;
  };
  const PermisosCompania todos{true, true, true, true};
  const Caso casos[] = {
      {5, {true, false, false, false}, {true, false, false, false, true}},
      {5, todos, {true, false, true, false, true}},
      {38, {true, true, true, true}, {true, false, true, true, true}},
      {37, {false, false, true, true}, {false, false, true, true, true}},
      {62, {true, false, true, false}, {true, false, true, false, true}},
      {2, todos, {false, false, false, false, true}},
      {0, todos, {false, false, false, false, true}},
      {131, todos, {false, false, false, false, true}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.reporte);
    EXPECT_EQ(Sel::OpcionesSeleccionCompania(c.reporte, c.permisos), c.esperado);
  }
}

// Both builders run over the same cases. CondicionCompania writes the values as quoted literals,
// CondicionCompaniaParam writes a ? for each and hands the values back, and apart from that the
// two texts must match to the space.
TEST(SeleccionCompaniaReporte, LaCondicionSeComponeDePiezasFijas) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  struct Caso {
    const char* nombre;
    AlcanceCompania alcance;
    // In order: open with WHERE, close with AND, the aliases of the company, branch and inventory
    // columns, and whether to leave the inventory out. An empty branch or inventory alias falls
    // back to the company's, so "V", "", "" gives V.idSedeCompania and V.Inv; with the three empty
    // the columns go bare.
    Sel::ArgumentosCondicion argumentos;
    QString texto;
    QString conParametros;
    // In the order of the marks: company, branch, inventory, skipping the ones left out. A
    // different order would bind a branch code to the company column without any SQL error.
    QVariantList valores;
  };
  // When no code is left to filter by, the result is empty even if WHERE and AND were asked for,
  // so a caller never gets a WHERE with nothing after it. In the last case each quote of the value
  // is doubled, which keeps the whole code inside one literal; the bound form returns it
  // unchanged, because it never becomes part of the SQL text.
  const Caso casos[] = {
      {"todo el alcance", alcance("01", "02", "A"), {true, true, "V", "", "", false},
       " WHERE  (V.idCompania = '01' AND V.idSedeCompania = '02' AND V.Inv = 'A')  AND ",
       " WHERE  (V.idCompania = ? AND V.idSedeCompania = ? AND V.Inv = ?)  AND ", {"01", "02", "A"}},
      {"solo la compañía", alcance("01", "", ""), {true, false, "C", "", "", false}, " WHERE  (C.idCompania = '01') ",
       " WHERE  (C.idCompania = ?) ", {"01"}},
      {"sin inventario", alcance("01", "02", "A"), {false, true, "V", "S", "I", true},
       " (V.idCompania = '01' AND S.idSedeCompania = '02')  AND ", " (V.idCompania = ? AND S.idSedeCompania = ?)  AND ",
       {"01", "02"}},
      {"alias propios", alcance("", "02", "A"), {false, false, "V", "S", "I", false},
       " (S.idSedeCompania = '02' AND I.Inv = 'A') ", " (S.idSedeCompania = ? AND I.Inv = ?) ", {"02", "A"}},
      {"sin alias", alcance("01", "", ""), {false, false, "", "", "", false}, " (idCompania = '01') ",
       " (idCompania = ?) ", {"01"}},
      {"alcance vacío", alcance("", "", ""), {true, true, "V", "", "", false}, "", "", {}},
      {"solo inventario omitido", alcance("", "", "A"), {true, true, "V", "", "", true}, "", "", {}},
      {"código hostil", alcance("01' OR '1'='1", "", ""), {false, false, "V", "", "", false},
       " (V.idCompania = '01'' OR ''1''=''1') ", " (V.idCompania = ?) ", {"01' OR '1'='1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Sel::CondicionCompania(c.alcance, sql, c.argumentos), c.texto);
    // No syntax engine is passed here: with the values bound there is no literal to quote.
    const auto p = Sel::CondicionCompaniaParam(c.alcance, c.argumentos);
    EXPECT_EQ(p.sql, c.conParametros);
    EXPECT_EQ(p.valores, c.valores);
  }
}

// An alias is pasted into the SQL text and can be neither bound nor quoted like a value, so both
// builders must throw rather than compose with one that holds a space, a dot or punctuation or
// starts with a digit.
TEST(SeleccionCompaniaReporte, UnAliasQueNoEsUnNombreSeRechaza) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  for (const char* alias : {"V; DROP TABLE x", "V.x", "1V", "V )"}) {
    SCOPED_TRACE(alias);
    Sel::ArgumentosCondicion a;
    a.AliasSede = QString::fromLatin1(alias);
    // The scope carries a branch, so the branch column would need AliasSede and the bad alias
    // cannot go unnoticed as an unneeded one.
    EXPECT_THROW(Sel::CondicionCompania(alcance("01", "02", ""), sql, a), std::invalid_argument);
    EXPECT_THROW(Sel::CondicionCompaniaParam(alcance("01", "02", ""), a), std::invalid_argument);
  }
}

// Each field that has text gives one labelled line ended by a newline, in the order RIF, address,
// phones. An empty field takes its label away with it, so a company with only an address yields a
// single line and one with no data yields an empty text.
TEST(SeleccionCompaniaReporte, ElEncabezadoFiscalEsElDelAlcance) {
  struct Caso {
    const char* rif;
    const char* direccion;
    const char* telefonos;
    const char* esperado;
  };
  const Caso casos[] = {
      {"J-1", "AV. 1", "0212", "RIF: J-1\nDOMICILIO FISCAL: AV. 1\nTELEFONOS: 0212\n"},
      {"", "AV. 1", "", "DOMICILIO FISCAL: AV. 1\n"},
      {"J-1", "", "0212", "RIF: J-1\nTELEFONOS: 0212\n"},
      {"", "", "", ""},
  };
  for (const auto& c : casos) {
    AlcanceCompania a;
    a.CompaniaRIF = QString::fromUtf8(c.rif);
    a.CompaniaDireccion = QString::fromUtf8(c.direccion);
    a.CompaniaTelefonos = QString::fromUtf8(c.telefonos);
    EXPECT_EQ(Sel::TextoEncabezadoFiscalCompania(a), QString::fromUtf8(c.esperado));
  }
}

TEST(SeleccionCompaniaReporte, LasColumnasDeCorreoLlevanSusTextosComoLiterales) {
  const clsSQLSyntaxEngine sql(esSQL_SQLite);
  // The id goes in as an SQL expression, while content and title become literals, so Factura 'A'
  // has to come out as 'Factura ''A'''.
  EXPECT_EQ(Sel::CamposEmailReporte(sql, 2, QStringLiteral("V.idCliente"), QStringLiteral("Su factura"),
                                    QStringLiteral("Factura 'A'")),
            QStringLiteral("2 cpoEmail_Tipo, V.idCliente CPOEMAIL_ID, 'Su factura' cpoEmail_Contenido, "
                           "'Factura ''A''' cpoEmail_Titulo"));
  // A null content becomes the SQL word Null, not an empty literal. The two optional arguments are
  // column expressions and go in unquoted; the first call leaves them out and its two columns are
  // absent.
  EXPECT_EQ(Sel::CamposEmailReporte(sql, 3, QStringLiteral("C.idProveedor"), QString(), QStringLiteral("T"),
                                    QStringLiteral("C.Numero"), QStringLiteral("C.Tipo")),
            QStringLiteral("3 cpoEmail_Tipo, C.idProveedor CPOEMAIL_ID, Null cpoEmail_Contenido, 'T' cpoEmail_Titulo, "
                           "C.Numero cpoEmail_NumeroDocumento, C.Tipo cpoEmail_TipoDocumento"));
}

// --- On each engine.
class SeleccionCompaniaEnMotor : public PruebaConEsquema {
 protected:
  // A skip or a fatal failure inside the base SetUp returns from that function only. Without the
  // check this one would carry on and run statements on a connection that may not be there.
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ejecutar("CREATE TABLE PruebaAlcance (idCompania VARCHAR(20), idSedeCompania VARCHAR(20), Inv VARCHAR(20), "
             "Nombre VARCHAR(20))",
             {});
    // Company 01 has two branches, and inventory A is shared by three rows of three companies, so
    // each level of the scope selects a different set. The fourth company code is itself a piece
    // of SQL and must match as plain data.
    const char* filas[][4] = {{"01", "01", "A", "uno"}, {"01", "02", "B", "dos"}, {"02", "01", "A", "tres"},
                              {"X' OR '1'='1", "01", "A", "cuatro"}};
    for (const auto& f : filas)
      ejecutar("INSERT INTO PruebaAlcance (idCompania, idSedeCompania, Inv, Nombre) VALUES (?, ?, ?, ?)",
               {f[0], f[1], f[2], f[3]});
    // sede() writes INV1 into each branch it adds, so that inventory is put in place first.
    ejecutar("INSERT INTO Inventarios (idInventario, Descripcion) VALUES (?, ?)", {"INV1", "Inventario 1"});
  }
  // Binds the values to the marks in list order. The function returns void because fatal
  // assertions require it, and they leave only this function: after a failed statement the test is
  // marked as failed but its caller goes on.
  void ejecutar(const char* s, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QString::fromUtf8(s))) << q.lastError().text().toStdString();
    for (const auto& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s << ": " << q.lastError().text().toStdString();
  }
  // Uses EXPECT because a function that returns a value cannot hold a fatal assertion. The names
  // are sorted here, so the engines may return rows in any order and the expected lists must be
  // written alphabetically.
  QStringList nombres(const QString& sql, const QVariantList& valores = {}) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, sql, valores, {.avisarError = false})) << sql.toStdString();
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("Nombre"));
    r.sort();
    return r;
  }
  // The trade name is the same fixed text for each company, so a loader that took it in place of
  // Descripcion would fail the name checks.
  void empresa(const QString& codigo, const QString& descripcion, const QString& rif, const QString& direccion,
               const QString& telefonos, const QString& pais) {
    ejecutar("INSERT INTO Companias (idCompania, Descripcion, NombreComercial, RIF, Direccion, Telefonos, idPais, "
             "Activo) VALUES (?, ?, 'COMERCIAL', ?, ?, ?, ?, 1)",
             {codigo, descripcion, rif, direccion, telefonos, pais});
  }
  // The branch phone is a fixed text that must not turn up in a loaded scope. The foot lines are
  // QVariant so that a test can store a real NULL.
  void sede(const QString& compania, const QString& codigo, const QString& descripcion, const QString& direccion,
            const QVariant& pie1, const QVariant& pie2, const QVariant& pie3) {
    ejecutar("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, Direccion, Telefonos, PieDoc1, "
             "PieDoc2, PieDoc3) VALUES (?, ?, 'INV1', ?, ?, 'TLF SEDE', ?, ?, ?)",
             {compania, codigo, descripcion, direccion, pie1, pie2, pie3});
  }
};

TEST_P(SeleccionCompaniaEnMotor, LaCondicionFiltraConValoresEnlazadosOCitados) {
  // Literals have to follow the rules of the engine under test, which is why the syntax comes from
  // the connection here and not from a fixed engine as in the text tests.
  const clsSQLSyntaxEngine sql(db_.SintaxisSQL());
  struct Caso {
    const char* nombre;
    AlcanceCompania alcance;
    bool omitirInventario;
    QStringList esperado;
  };
  // The backslash case matters where a backslash escapes inside literals, as in MySQL by default.
  // Doubling only the quote would give '01\'' OR 1=1, where \' is a character, the next quote ends
  // the literal and every row matches. In "inventario omitido" the scope says B but the row found
  // has A, so applying the inventory would return nothing.
  const Caso casos[] = {
      {"compañía", alcance("01", "", ""), false, {"dos", "uno"}},
      {"compañía y sede", alcance("01", "02", ""), false, {"dos"}},
      {"inventario", alcance("", "", "A"), false, {"cuatro", "tres", "uno"}},
      {"inventario omitido", alcance("02", "", "B"), true, {"tres"}},
      {"vacío", alcance("", "", ""), false, {"cuatro", "dos", "tres", "uno"}},
      {"código hostil", alcance("01' OR '1'='1", "", ""), false, {}},
      {"código hostil con barra", alcance("01\\' OR 1=1 -- ", "", ""), false, {}},
      {"código que existe tal cual", alcance("X' OR '1'='1", "", ""), false, {"cuatro"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The builder opens its own WHERE and the condition joins it with AND;
    // an empty scope adds nothing.
    Sel::ArgumentosCondicion a{false, true, QStringLiteral("P"), {}, {}, c.omitirInventario};
    const QString base = QStringLiteral("SELECT Nombre FROM PruebaAlcance P WHERE ");
    // True for each row of the table. It gives the WHERE or the closing AND something to join, so
    // the statement stays valid when the condition is empty.
    const QString fin = QStringLiteral(" Nombre <> ''");
    EXPECT_EQ(nombres(base + Sel::CondicionCompania(c.alcance, sql, a) + fin), c.esperado);
    const auto p = Sel::CondicionCompaniaParam(c.alcance, a);
    EXPECT_EQ(nombres(base + p.sql + fin, p.valores), c.esperado);
    // Or the condition opens the WHERE itself.
    Sel::ArgumentosCondicion w{true, false, QStringLiteral("P"), {}, {}, c.omitirInventario};
    const auto pw = Sel::CondicionCompaniaParam(c.alcance, w);
    EXPECT_EQ(nombres(QStringLiteral("SELECT Nombre FROM PruebaAlcance P") + pw.sql, pw.valores), c.esperado);
  }
  // The four rows are still there, so none of the case texts changed the table.
  EXPECT_EQ(nombres(QStringLiteral("SELECT Nombre FROM PruebaAlcance")).size(), 4);
}

TEST_P(SeleccionCompaniaEnMotor, ElegirUnaCompaniaCargaSuEncabezado) {
  // Company 01 stores its address encrypted and company 02 in plain text; the loader must give
  // readable text for both.
  const QString cifrada = clsEncriptor().Encrypt(QStringLiteral("AV. CIFRADA 1"));
  empresa("01", "EMPRESA UNO", "J-1", cifrada, "0212-1", "ve");
  empresa("02", "EMPRESA DOS", "", "CALLE DOS", "", "mx");
  sede("01", "S1", "SEDE ESTE", "CALLE ESTE", QVariant(), "pie dos", QVariant());
  sede("01", "S2", "SEDE OESTE", "CALLE OESTE", "  pie uno ", QVariant(), "pie tres");
  sede("01", "S3", "SEDE NORTE", "CALLE NORTE", "pie uno", " pie dos", "pie tres ");
  sede("02", "S9", "SEDE SUR", "CALLE SUR", QVariant(), QVariant(), QVariant());

  // Starts from a scope full of other values, so the checks below show that choosing no branch
  // clears the old branch and inventory and does not just skip them.
  AlcanceCompania a = alcance("OTRA", "X", "INVX");
  a.CompaniaNombre = QStringLiteral("antes");
  ASSERT_TRUE(Sel::CargarDatosCompania(a, db_, QStringLiteral("01"), QString()));
  EXPECT_EQ(a.CompaniaCodigo, QStringLiteral("01"));
  EXPECT_TRUE(a.CompaniaSede.isEmpty());
  EXPECT_TRUE(a.CompaniaInventario.isEmpty());
  EXPECT_EQ(a.CompaniaDireccion, QStringLiteral("AV. CIFRADA 1"));
  // Without a branch the company's address doubles as the foot of the documents.
  EXPECT_EQ(a.CompaniaPieDocumento, QStringLiteral("AV. CIFRADA 1"));
  EXPECT_EQ(a.CompaniaNombre, QStringLiteral("EMPRESA UNO"));
  EXPECT_EQ(a.CompaniaNombreFiscal, QStringLiteral("EMPRESA UNO"));
  EXPECT_EQ(a.CompaniaRIF, QStringLiteral("J-1"));
  EXPECT_EQ(a.CompaniaTelefonos, QStringLiteral("0212-1"));
  EXPECT_EQ(a.CompaniaPais, QStringLiteral("ve"));

  struct Caso {
    const char* sede;
    const char* nombre;
    const char* direccion;
    const char* pie;
  };
  // The foot lines are trimmed and joined by newlines, and a missing line ends them. S1 lacks the
  // first, so its address takes their place; S2 lacks the second, so "pie tres" is dropped; S3 has
  // the three.
  const Caso casos[] = {
      {"S1", "EMPRESA UNO (SEDE ESTE)", "CALLE ESTE", "CALLE ESTE"},
      {"S2", "EMPRESA UNO (SEDE OESTE)", "CALLE OESTE", "pie uno"},
      {"S3", "EMPRESA UNO (SEDE NORTE)", "CALLE NORTE", "pie uno\npie dos\npie tres"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sede);
    ASSERT_TRUE(Sel::CargarDatosCompania(a, db_, QStringLiteral("01"), QString::fromLatin1(c.sede)));
    EXPECT_EQ(a.CompaniaSede, QString::fromLatin1(c.sede));
    EXPECT_EQ(a.CompaniaInventario, QStringLiteral("INV1"));
    EXPECT_EQ(a.CompaniaNombre, QString::fromUtf8(c.nombre));
    EXPECT_EQ(a.CompaniaDireccion, QString::fromUtf8(c.direccion));
    EXPECT_EQ(a.CompaniaPieDocumento, QString::fromUtf8(c.pie));
    EXPECT_EQ(a.CompaniaTelefonos, QStringLiteral("0212-1"));  // the company's, not the branch's
    // The fiscal header follows the chosen scope.
    EXPECT_EQ(Sel::TextoEncabezadoFiscalCompania(a),
              QStringLiteral("RIF: J-1\nDOMICILIO FISCAL: ") + QString::fromUtf8(c.direccion) +
                  QStringLiteral("\nTELEFONOS: 0212-1\n"));
  }

  // What is not there, or not of that company, leaves the scope as it was.
  const AlcanceCompania previo = a;
  // S9 exists but belongs to company 02, and S1 to 01, so a branch looked up by its code alone
  // would be found here by mistake.
  for (const auto& [compania, sedeCodigo] : {std::pair{"03", ""}, std::pair{"01", "S9"}, std::pair{"02", "S1"},
                                             std::pair{"01' OR '1'='1", ""}, std::pair{"01", "S1' OR '1'='1"}}) {
    SCOPED_TRACE(std::string(compania) + "/" + sedeCodigo);
    EXPECT_FALSE(Sel::CargarDatosCompania(a, db_, QString::fromLatin1(compania), QString::fromLatin1(sedeCodigo)));
    // Compares the whole scope, so a load that failed after changing just one field would show.
    EXPECT_EQ(a, previo);
  }

  // Every company: nothing of the last one limits the reports, its
  // inventory neither; the header stays.
  ASSERT_TRUE(Sel::CargarDatosCompania(a, db_, QString(), QStringLiteral("S1")));
  // The empty company code wins over the branch passed with it: S1 is ignored.
  EXPECT_TRUE(a.SinRestriccion());
  const clsSQLSyntaxEngine sql(db_.SintaxisSQL());
  EXPECT_EQ(Sel::CondicionCompania(a, sql, {true, true, QStringLiteral("V"), {}, {}, false}), QString());
  EXPECT_EQ(a.CompaniaNombre, previo.CompaniaNombre);

  ASSERT_TRUE(Sel::CargarDatosCompania(a, db_, QStringLiteral("02"), QString()));
  // The scope still carried the RIF and phones of company 01. Both lines must vanish, which shows
  // that empty columns overwrite the old values.
  EXPECT_EQ(Sel::TextoEncabezadoFiscalCompania(a), QStringLiteral("DOMICILIO FISCAL: CALLE DOS\n"));
  EXPECT_EQ(a.CompaniaPais, QStringLiteral("mx"));
}

// A stored address that looks encrypted but cannot be decrypted must not stop the load: the field
// ends up blank, the call still succeeds and one message names the column.
TEST_P(SeleccionCompaniaEnMotor, UnTextoQueNoSeDescifraQuedaEnBlancoYSeAnota) {
  empresa("01", "EMPRESA UNO", "J-1", "ABCDEF0123456789ABCDEF0123456789", "02125551234", "ve");
  QStringList avisos;
  // Qt takes a plain function pointer as message handler, and a lambda converts to one only if it
  // captures nothing. The static pointer lets it reach the local list.
  static QStringList* destino = nullptr;
  destino = &avisos;
  const auto anterior = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { destino->append(m); });
  AlcanceCompania a;
  // The result is kept and asserted only after the old handler is back. A fatal assertion before
  // that would return with the handler still installed and writing to a list that no longer
  // exists.
  const bool ok = Sel::CargarDatosCompania(a, db_, QStringLiteral("01"), QString());
  qInstallMessageHandler(anterior);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(a.CompaniaDireccion.isEmpty());
  EXPECT_EQ(a.CompaniaTelefonos, QStringLiteral("02125551234"));  // plain digits are plain text
  // Exactly one message: the phones, read in the same load, must not raise another.
  ASSERT_EQ(avisos.size(), 1) << avisos.join(u'\n').toStdString();
  EXPECT_TRUE(avisos.first().contains(QStringLiteral("Direccion"))) << avisos.first().toStdString();
}

// A company chosen for some runs limits those runs only: the scope every
// other run starts from stays the program's current company.
TEST_P(SeleccionCompaniaEnMotor, ElegirUnaCompaniaNoCambiaElAlcanceDeLosDemas) {
  // Only company 02 goes into the table; the current company 01 is set on the application object.
  empresa("02", "EMPRESA DOS", "J-2", "CALLE DOS", "0414", "co");
  AplicacionReportesDePrueba app(&db_);
  app.Compania_().Codigo = QStringLiteral("01");
  app.Compania_().Inventario = QStringLiteral("INV1");
  app.Compania_().NombreFiscal = QStringLiteral("EMPRESA UNO");
  auto estado = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app));
  ValoresGlobales::CargarValoresGlobales(*estado);
  const AlcanceCompania antes = estado->AlcancePredeterminado();

  // Taken by value: the loader writes into this copy, and the state's own scope must still equal
  // antes afterwards.
  AlcanceCompania delLanzador = estado->AlcancePredeterminado();
  ASSERT_TRUE(Sel::CargarDatosCompania(delLanzador, db_, QStringLiteral("02"), QString()));
  EXPECT_EQ(delLanzador.CompaniaCodigo, QStringLiteral("02"));
  EXPECT_EQ(estado->AlcancePredeterminado(), antes);

  // A new service object reloads the current company; the launcher's copy
  // keeps its own choice.
  ValoresGlobales::CargarValoresGlobales(*estado);
  EXPECT_EQ(delLanzador.CompaniaCodigo, QStringLiteral("02"));
  EXPECT_EQ(estado->AlcancePredeterminado().CompaniaCodigo, QStringLiteral("01"));
}

VELMORA_EN_CADA_MOTOR(SeleccionCompaniaEnMotor);

}  // namespace
