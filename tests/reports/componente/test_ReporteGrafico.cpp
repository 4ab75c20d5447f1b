// The component laying designs out on the records of a query, on each
// engine: groups on change, totals of every scope and function (exact, never
// through a double), pages that break and number themselves "n de m",
// growing fields, subreports, the empty report, and a design's controls
// reached by name.
#include <gtest/gtest.h>

#include <limits>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "componente/DisenoReporte.h"
#include "DisenosDePrueba.h"
#include "componente/EventosDisenos.h"
#include "PruebaServiciosDB.h"
#include "componente/ReporteGrafico.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

using namespace disenos_prueba;

namespace {

// Amounts in these tests are built from text, so 10.10 means exactly ten and ten hundredths. The
// result of the parse is dereferenced at once, which makes a readable invariant number a
// precondition of the argument.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// Expected texts go through the same formatter the report is checked against, so a test fixes the
// figure and its mask without spelling out separators. An empty mask is handed on as it is, for
// controls that have no format.
QString F(const char* monto, const char* mascara) {
  return FormatoValores::formatear(M(monto), QString::fromLatin1(mascara));
}

// What a laid-out document shows of one control, page after page.
struct Visto {
  // Counted from 1, so it can be compared with the printed page number.
  int pagina;
  // Points into the document that was searched. It holds good while that document lives and is not
  // laid out again.
  const ElementoPagina* e;
};
// Walks the pages in order and the elements of each in the order they were stored, so the result
// follows the layout. The name is compared with its exact case, unlike the lookups by name that
// the report itself offers. The document has to outlive the list, since the entries point into it.
std::vector<Visto> vistos(const DocumentoReporte& d, const char* control) {
  std::vector<Visto> r;
  for (int p = 0; p < d.paginas.size(); ++p)
    for (const auto& e : d.paginas[p].elementos)
      if (e.control == QLatin1String(control)) r.push_back({p + 1, &e});
  return r;
}
// One text for each time the control was drawn: a group header drawn for two groups gives two
// entries. An empty list means the control was not drawn at all, while a control drawn blank still
// gives one empty string.
QStringList textos(const DocumentoReporte& d, const char* control) {
  QStringList r;
  for (const auto& v : vistos(d, control)) r << v.e->texto;
  return r;
}
// Reads its literals as UTF-8, because several expected texts carry accents, as "Página 1 de 3"
// does.
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}

// Small pages: 0 margins top and bottom, a page header and footer of 300
// and detail rows of 400 leave room for six rows a page.
void paginaPequena(DisenoReporte& d) {
  // 3000 less the two bands of 300 leaves 2400, and 2400 / 400 = 6 rows. The body then runs from
  // 300 to 2700, the two limits the page tests check against. Only the page is set here: each
  // design has to bring bands of those heights for the sum to hold.
  d.pagina.alto = 3000;
  d.pagina.margenSuperior = 0;
  d.pagina.margenInferior = 0;
}

// Fixture run once for each database engine. It gives every test an empty Ventas table, a short
// way to fill it, and a report already tied to the connection; the test then adds its hooks and
// runs it.
class Componente : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    // A skip or a fatal failure in the base only leaves the base's own SetUp, so it has to be
    // looked at here. Otherwise the CREATE TABLE would still be sent when the engine could not be
    // prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    // The same kind of figure is kept in two ways: monto as a decimal column and grande as text.
    // Totals over grande therefore show how an amount that arrives as a string is added.
    ejecutar(QStringLiteral("CREATE TABLE Ventas (id INTEGER, zona VARCHAR(10), vendedor VARCHAR(10), "
                            "monto DECIMAL(19,4), grande VARCHAR(30), texto VARCHAR(400))"));
  }
  // The five texts go in with a single arg call, so a percent sign inside one of them is not taken
  // for a later placeholder. The values are pasted between quotes, hence they must not contain an
  // apostrophe; monto is pasted bare and has to be a plain SQL number.
  void venta(int id, const char* zona, const char* vendedor, const char* monto, const char* grande = "0",
             const char* texto = "") {
    ejecutar(QStringLiteral("INSERT INTO Ventas VALUES (%1, '%2', '%3', %4, '%5', '%6')")
                 .arg(id)
                 .arg(QLatin1String(zona), QLatin1String(vendedor), QLatin1String(monto), QLatin1String(grande),
                      QString::fromUtf8(texto)));
  }
  // The design is copied into a fresh shared object, so two reports made from the same design do
  // not share one, and the test can still read its own afterwards. The values are for the question
  // marks of the query, in order. Nothing is laid out yet, which leaves room to add hooks or rows
  // before the run.
  std::unique_ptr<ReporteGrafico> reporte(const DisenoReporte& d, const QString& sql = QStringLiteral(
                                                                      "SELECT * FROM Ventas ORDER BY id"),
                                          const QVariantList& valores = {}) {
    auto r = std::make_unique<ReporteGrafico>(std::make_shared<DisenoReporte>(d));
    r->FijarConexion(&dbv);
    r->FijarOrigen(sql, valores);
    return r;
  }
  // Reports the error text with EXPECT and also returns the outcome, because an ASSERT cannot be
  // used in a function that returns a value. Callers wrap it in ASSERT_TRUE to stop before they
  // read a document that was not finished.
  static bool correr(ReporteGrafico& r) {
    QString error;
    const bool ok = r.Ejecutar(error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
};

// Two nested groups, zone outside and salesperson inside, over five records. Record 3 changes only
// the inner column, so only the inner group closes and opens. Record 4 changes the zone while the
// salesperson stays V2, and the inner group must restart all the same.
TEST_P(Componente, LosGruposEmpiezanAlCambiarSuColumnaYCierranDelMasInternoAfuera) {
  venta(1, "A", "V1", "10.10");
  venta(2, "A", "V1", "5.05");
  venta(3, "A", "V2", "1");
  venta(4, "B", "V2", "2.50");  // the same salesperson in another zone: both groups restart
  venta(5, "B", "V2", "0.25");
  const char* m = "#,##0.00";
  DisenoReporte d = diseno(
      "arptGrupos",
      {seccion("ReportHeader", TipoSeccion::ReportHeader, 300, {etiqueta("lblTitulo", "(Titulo Reporte)")}),
       seccion("PageHeader", TipoSeccion::PageHeader, 300),
       seccion("GH_Zona", TipoSeccion::GroupHeader, 300, {campo("fldZona", "zona")}, "zona"),
       seccion("GH_Vendedor", TipoSeccion::GroupHeader, 300, {campo("fldVendedor", "vendedor")}, "vendedor"),
       seccion("Detail", TipoSeccion::Detail, 300, {campo("fldMonto", "monto", m)}),
       seccion("GF_Vendedor", TipoSeccion::GroupFooter, 300,
               {campo("fldVendedorPie", "vendedor"),
                total("totVendedor", "monto", FuncionResumen::Suma, AmbitoResumen::Grupo, "GH_Vendedor", m)}),
       seccion("GF_Zona", TipoSeccion::GroupFooter, 300,
               {campo("fldZonaPie", "zona"),
                total("totZona", "monto", FuncionResumen::Suma, AmbitoResumen::Grupo, "GH_Zona", m),
                total("cuentaZona", "monto", FuncionResumen::Cuenta, AmbitoResumen::Grupo, "GH_Zona")}),
       seccion("PageFooter", TipoSeccion::PageFooter, 300),
       seccion("ReportFooter", TipoSeccion::ReportFooter, 300,
               {total("totGeneral", "monto", FuncionResumen::Suma, AmbitoResumen::Reporte, "", m)})});
  QString error;
  // Checked before the run, so a slip in the design is told apart from a fault in the grouping.
  ASSERT_TRUE(d.Validar(error)) << error.toStdString();
  auto r = reporte(d);
  QStringList orden;
  // Notes each band as it is formatted, and checks that the report's current section agrees with
  // the name handed to the hook. The page header and footer are left out because the sequence
  // under test is that of the groups.
  r->Eventos().AlFormatear = [&](ReporteGrafico& g, const QString& s) {
    EXPECT_EQ(g.SeccionActual(), s);
    if (s != QLatin1String("PageHeader") && s != QLatin1String("PageFooter")) orden << s;
  };
  ASSERT_TRUE(correr(*r));
  // Between records 3 and 4 the order is GF_Vendedor, GF_Zona, GH_Zona, GH_Vendedor: footers close
  // from the inside out and headers open from the outside in. Between records 2 and 3 only
  // GF_Vendedor and GH_Vendedor appear.
  EXPECT_EQ(orden, L({"ReportHeader", "GH_Zona", "GH_Vendedor", "Detail", "Detail", "GF_Vendedor", "GH_Vendedor",
                      "Detail", "GF_Vendedor", "GF_Zona", "GH_Zona", "GH_Vendedor", "Detail", "Detail",
                      "GF_Vendedor", "GF_Zona", "ReportFooter"}));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, "fldZona"), L({"A", "B"}));
  // V2 is there twice, once for each zone, although records 3 and 4 are neighbours with the same
  // salesperson.
  EXPECT_EQ(textos(doc, "fldVendedor"), L({"V1", "V2", "V2"}));
  // A footer shows the last record of its group.
  EXPECT_EQ(textos(doc, "fldVendedorPie"), L({"V1", "V2", "V2"}));
  EXPECT_EQ(textos(doc, "fldZonaPie"), L({"A", "B"}));
  // The zone's total is reset at its own header only, not at the inner one's.
  EXPECT_EQ(textos(doc, "totVendedor"), QStringList({F("15.15", m), F("1", m), F("2.75", m)}));
  // Zone A adds 10.10 + 5.05 + 1 = 16.15 across two salespeople, and zone B adds 2.50 + 0.25 =
  // 2.75.
  EXPECT_EQ(textos(doc, "totZona"), QStringList({F("16.15", m), F("2.75", m)}));
  EXPECT_EQ(textos(doc, "cuentaZona"), L({"3", "2"}));
  EXPECT_EQ(textos(doc, "totGeneral"), QStringList({F("18.9", m)}));
  EXPECT_EQ(textos(doc, "fldMonto").size(), 5);
  // The raw value travels with a bound field and a total, for the exports.
  const auto tot = vistos(doc, "totGeneral");
  ASSERT_EQ(tot.size(), 1u);
  // The element keeps the amount itself beside its text, so 18.9 can be read back as a Monto
  // without undoing the mask.
  EXPECT_EQ(tot[0].e->valor.value<Monto>(), M("18.9"));

  // Run again (a viewer that refreshes): the same document, totals not
  // carried over.
  QList<QStringList> antes;
  // The texts are copied out before the second run, since doc and the pointers in tot refer to the
  // report's own document, which that run lays out again.
  for (const char* c : {"totVendedor", "totZona", "totGeneral", "fldMonto"}) antes << textos(doc, c);
  // The hook is still attached and would go on adding to the same list: without the clear the last
  // check would find 34 names instead of 17.
  orden.clear();
  ASSERT_TRUE(correr(*r));
  QList<QStringList> despues;
  for (const char* c : {"totVendedor", "totZona", "totGeneral", "fldMonto"}) despues << textos(r->Documento(), c);
  EXPECT_EQ(despues, antes);
  EXPECT_EQ(orden.size(), 17);
}

// An invoice line joined with its serials comes back once per serial, repeating its quantity. The
// distinct sum has to take each line once, and a plain sum over the same rows shows what the
// repetition does.
TEST_P(Componente, LaSumaDistintaCuentaCadaRenglonUnaVezAunqueSeRepitaPorSerial) {
  ejecutar(QStringLiteral("CREATE TABLE Seriales (linea INTEGER, cantidad DECIMAL(19,4), serial VARCHAR(10))"));
  for (const char* v : {"(1, 2, 'S1')", "(1, 2, 'S2')", "(2, 3, 'S3')", "(2, 3, 'S4')", "(2, 3, 'S5')",
                        "(3, 1.5, NULL)", "(4, 0.25, NULL)"})
    ejecutar(QStringLiteral("INSERT INTO Seriales VALUES %1").arg(QLatin1String(v)));
  ControlReporte distinta = total("totCantidad", "cantidad", FuncionResumen::SumaDistinta, AmbitoResumen::Reporte);
  // The column that tells one line from another. The amounts themselves would not do, as two
  // different lines may carry the same quantity.
  distinta.resumen.campoDistinto = QStringLiteral("linea");
  DisenoReporte d =
      diseno("arptSeriales", {seccion("Detail", TipoSeccion::Detail, 200, {campo("fldSerial", "serial")}),
                              seccion("ReportFooter", TipoSeccion::ReportFooter, 300,
                                      {distinta, total("totSuma", "cantidad", FuncionResumen::Suma,
                                                       AmbitoResumen::Reporte)})});
  auto r = reporte(d, QStringLiteral("SELECT linea, cantidad, serial FROM Seriales ORDER BY linea, serial"));
  ASSERT_TRUE(correr(*r));
  // One quantity per line: 2 + 3 + 1.5 + 0.25 = 6.75.
  EXPECT_EQ(textos(r->Documento(), "totCantidad"), QStringList({F("6.75", "")}));
  // Every row counts here: 2 + 2 + 3 + 3 + 3 + 1.5 + 0.25 = 14.75.
  EXPECT_EQ(textos(r->Documento(), "totSuma"), QStringList({F("14.75", "")}));
  // Per document: line numbers start again in each one, and each group's
  // distinct sum counts its own lines.
  ejecutar(QStringLiteral("CREATE TABLE SerialesDoc (doc INTEGER, linea INTEGER, cantidad DECIMAL(19,4), "
                          "serial VARCHAR(10))"));
  for (const char* v : {"(1, 1, 2, 'S1')", "(1, 1, 2, 'S2')", "(1, 2, 1, 'S3')", "(2, 1, 5, 'S4')", "(2, 1, 5, 'S5')",
                        "(2, 1, 5, 'S6')", "(2, 2, 0.5, NULL)"})
    ejecutar(QStringLiteral("INSERT INTO SerialesDoc VALUES %1").arg(QLatin1String(v)));
  ControlReporte porDoc = total("totDoc", "cantidad", FuncionResumen::SumaDistinta, AmbitoResumen::Grupo, "GH_Doc");
  porDoc.resumen.campoDistinto = QStringLiteral("linea");
  DisenoReporte g = diseno("arptSerialesDoc", {seccion("GH_Doc", TipoSeccion::GroupHeader, 200, {}, "doc"),
                                               seccion("Detail", TipoSeccion::Detail, 200),
                                               seccion("GF_Doc", TipoSeccion::GroupFooter, 200, {porDoc})});
  auto rg = reporte(g, QStringLiteral("SELECT * FROM SerialesDoc ORDER BY doc, linea, serial"));
  ASSERT_TRUE(correr(*rg));
  // Document 1 gives 2 + 1 = 3 and document 2 gives 5 + 0.5 = 5.5, each from its own lines.
  EXPECT_EQ(textos(rg->Documento(), "totDoc"), QStringList({F("3", ""), F("5.5", "")}));
}

// Eight records on small pages, so one run shows a total per page, a running total, and totals, a
// minimum, a maximum and a count for the whole report.
TEST_P(Componente, LosTotalesDeReportePaginaYGrupoSonExactos) {
  // Amounts stored as text, past what a double keeps: 1e12 + 0.0001 + 0.0002.
  venta(1, "A", "V1", "1", "1000000000000.0001");
  venta(2, "A", "V1", "2", "0.0002");
  // Six rows of 0.1, a figure with no exact binary form. Four of them share the first page with
  // records 1 and 2, and the other two go to the second.
  for (int i = 3; i <= 8; ++i) venta(i, "B", "V2", "0.1", "0");
  const char* m = "#,##0.0000";
  DisenoReporte d = diseno(
      "arptTotales",
      {seccion("PageHeader", TipoSeccion::PageHeader, 300),
       seccion("Detail", TipoSeccion::Detail, 400, {campo("fldMonto", "monto", m)}),
       seccion("PageFooter", TipoSeccion::PageFooter, 300,
               {total("totPagina", "monto", FuncionResumen::Suma, AmbitoResumen::Pagina, "", m),
                total("acumulado", "monto", FuncionResumen::Suma, AmbitoResumen::Reporte, "", m)}),
       seccion("ReportFooter", TipoSeccion::ReportFooter, 300,
               {total("totGrande", "grande", FuncionResumen::Suma, AmbitoResumen::Reporte, "", m),
                total("minimo", "monto", FuncionResumen::Minimo, AmbitoResumen::Reporte, "", m),
                total("maximo", "monto", FuncionResumen::Maximo, AmbitoResumen::Reporte, "", m),
                total("cuenta", "", FuncionResumen::Cuenta, AmbitoResumen::Reporte),
                total("diezDecimos", "monto", FuncionResumen::Suma, AmbitoResumen::Reporte, "", m)})});
  paginaPequena(d);
  auto r = reporte(d);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // Six rows fill the first body of 2400. The second holds two rows and the report footer, 800 +
  // 300 = 1100, so no third page is needed.
  ASSERT_EQ(doc.paginas.size(), 2);
  EXPECT_EQ(textos(doc, "fldMonto").size(), 8);
  // Six rows on the first page (1 + 2 + four tenths), two on the second.
  EXPECT_EQ(textos(doc, "totPagina"), QStringList({F("3.4", m), F("0.2", m)}));
  // A total of report scope placed in the page footer shows what has been added up to that page:
  // 3.4 after the first, then 3.4 + 0.2 = 3.6.
  EXPECT_EQ(textos(doc, "acumulado"), QStringList({F("3.4", m), F("3.6", m)}));
  // Near 1e12 a double moves in steps of about 0.000122. The first amount would be held as
  // 0.000122 past the trillion, and adding 0.0002 would land on 0.000366, printed as 0.0004
  // instead of 0.0003.
  EXPECT_EQ(textos(doc, "totGrande"), QStringList({F("1000000000000.0003", m)}));
  EXPECT_EQ(textos(doc, "minimo"), QStringList({F("0.1", m)}));
  EXPECT_EQ(textos(doc, "maximo"), QStringList({F("2", m)}));
  // The count was given no column, so it counts records.
  EXPECT_EQ(textos(doc, "cuenta"), L({"8"}));
  EXPECT_EQ(textos(doc, "diezDecimos"), QStringList({F("3.6", m)}));
}

// A total adds the figures the report prints: each row as its field shows
// it (0,5568 prints 0,56, and two of them total 1,12, never 1,11), in a
// group and in the report; a total whose column no row shows adds at its
// own mask.
TEST_P(Componente, UnTotalSumaLasCifrasComoSeImprimen) {
  // The third decimal lifts 0.5568 to 0.56 once printed. Added raw, two of them make 1.1136, which
  // would print 1.11 under two rows of 0.56.
  venta(1, "A", "V1", "0.5568");
  venta(2, "A", "V1", "0.5568");
  // The same figure below zero has to round to -0.56. Its grande column, and that of the next
  // record, hold the amounts for the total whose column no row prints.
  venta(3, "B", "V2", "-0.5568", "0.5568");
  // Small enough to print as 0.00, so it must add nothing to a total, even one with a finer mask.
  venta(4, "B", "V2", "0.0049", "0.5568");
  const char* m = "#,##0.00";
  DisenoReporte d = diseno(
      "arptCifras",
      {seccion("GH_Zona", TipoSeccion::GroupHeader, 200, {}, "zona"),
       seccion("Detail", TipoSeccion::Detail, 200, {campo("fldMonto", "monto", m)}),
       seccion("GF_Zona", TipoSeccion::GroupFooter, 200,
               {total("totZona", "monto", FuncionResumen::Suma, AmbitoResumen::Grupo, "GH_Zona", m)}),
       seccion("ReportFooter", TipoSeccion::ReportFooter, 300,
               {total("totMonto", "monto", FuncionResumen::Suma, AmbitoResumen::Reporte, "", m),
                total("totFino", "monto", FuncionResumen::Suma, AmbitoResumen::Reporte, "", "#,##0.0000"),
                total("totGrande", "grande", FuncionResumen::Suma, AmbitoResumen::Reporte, "", m)})});
  auto r = reporte(d);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, "fldMonto"), QStringList({F("0.56", m), F("0.56", m), F("-0.56", m), F("0", m)}));
  // Zone A gives 0.56 + 0.56 = 1.12; zone B gives -0.56 + 0 = -0.56.
  EXPECT_EQ(textos(doc, "totZona"), QStringList({F("1.12", m), F("-0.56", m)}));
  // 0.56 + 0.56 - 0.56 + 0 = 0.56. The raw amounts add up to 0.5617, which is what the
  // four-decimal total below would show if it did not follow the printed rows.
  EXPECT_EQ(textos(doc, "totMonto"), QStringList({F("0.56", m)}));
  // The rows print two decimals: their total adds those.
  EXPECT_EQ(textos(doc, "totFino"), QStringList({F("0.56", "#,##0.0000")}));
  // No row prints "grande": its total rounds each at its own mask.
  EXPECT_EQ(textos(doc, "totGrande"), QStringList({F("1.12", m)}));
}

// Covers two ways of printing the page number and the page count: a header text put together by
// the design's code, and separate fields in the footer. It also lays the report out in steps, as a
// viewer that shows the first page early would.
TEST_P(Componente, LasPaginasSeNumeranNDeMEnLosDosEsquemas) {
  for (int i = 1; i <= 13; ++i) venta(i, "A", "V", QByteArray::number(i).constData());
  // These two fields have no column. The report fills them by name, the first with the page number
  // and the second with the page count, and being hidden they are there only for the code to read.
  ControlReporte desde = campo("lbNPDesde", "");
  ControlReporte hasta = campo("lbNPHasta", "");
  desde.visible = hasta.visible = false;
  DisenoReporte d = diseno(
      "arptPaginado",
      {seccion("PageHeader", TipoSeccion::PageHeader, 300,
               {desde, hasta, etiqueta("lbNumeracionPaginas", "")}),
       seccion("Detail", TipoSeccion::Detail, 400, {campo("fldId", "id")}),
       seccion("PageFooter", TipoSeccion::PageFooter, 300,
               {etiqueta("lblPaginaNumero", "Página:"), campo("fldPagina", ""), etiqueta("lblPaginaDe", "de"),
                campo("fldTotalPaginas", ""), campo("fldUltimo", "id")})});
  paginaPequena(d);
  // The design's code builds the page text from the hidden fields.
  EventosReporte ev;
  // The page count is not known yet when this runs for the first page, and still the text built
  // from it has to end up as "Página 1 de 3". The hook takes both figures from the hidden fields
  // and does no counting of its own.
  ev.AlFormatear = [](ReporteGrafico& g, const QString& s) {
    if (s == QLatin1String("PageHeader"))
      g.FijarTexto(QStringLiteral("lbNumeracionPaginas"),
                   QStringLiteral("Página %1 de %2").arg(g.Texto(QStringLiteral("lbNPDesde")),
                                                          g.Texto(QStringLiteral("lbNPHasta"))));
  };
  // Registered in capitals for a design named arptPaginado, and taken out again below in mixed
  // case, so the registry has to match names without regard to case.
  EventosDisenos::Registrar(QStringLiteral("ARPTPAGINADO"), ev);
  auto r = reporte(d);

  // The first page comes early; its count is filled once all are laid out.
  QString error;
  ASSERT_TRUE(r->Comenzar(error)) << error.toStdString();
  // Asks for one page only. The work may go somewhat past it, but must stop short of the third
  // page, which the checks on PaginasCompletas bound from both sides.
  ASSERT_TRUE(r->Continuar(1, error)) << error.toStdString();
  EXPECT_FALSE(r->Terminado());
  EXPECT_GE(r->PaginasCompletas(), 1);
  EXPECT_LT(r->PaginasCompletas(), 3);
  EXPECT_EQ(textos(r->Documento(), "fldPagina").first(), QStringLiteral("1"));
  // The largest int stands for as many pages as there are, so the layout goes on to its end.
  ASSERT_TRUE(r->Continuar(std::numeric_limits<int>::max(), error)) << error.toStdString();
  ASSERT_TRUE(r->Terminado());
  EXPECT_TRUE(r->Ejecutado());
  // The hooks are registered by design name and not on this one report, so they stay for later
  // designs of that name until removed. It is done once the last page is laid out, as each page
  // header needs the hook.
  EventosDisenos::Quitar(QStringLiteral("arptPaginado"));

  const auto& doc = r->Documento();
  // Thirteen rows at six a page: 6 + 6 + 1.
  ASSERT_EQ(doc.paginas.size(), 3);
  EXPECT_EQ(r->TotalPaginas(), 3);
  EXPECT_EQ(textos(doc, "lbNumeracionPaginas"), L({"Página 1 de 3", "Página 2 de 3", "Página 3 de 3"}));
  // The count in the footers is 3 on every page, including the first, which was complete before
  // the total was known.
  EXPECT_EQ(textos(doc, "fldPagina"), L({"1", "2", "3"}));
  EXPECT_EQ(textos(doc, "fldTotalPaginas"), L({"3", "3", "3"}));
  // A page footer shows the last record of its page, not the next page's first.
  EXPECT_EQ(textos(doc, "fldUltimo"), L({"6", "12", "13"}));
  EXPECT_EQ(textos(doc, "lblPaginaNumero"), L({"Página:", "Página:", "Página:"}));
  // A hidden control can be read by code but leaves no element in the document.
  EXPECT_TRUE(vistos(doc, "lbNPDesde").empty());
  // Every record once, in order; none runs into the page footer.
  QStringList ids;
  for (const auto& v : vistos(doc, "fldId")) {
    ids << v.e->texto;
    // The row's band of 400 has to end by 2700, where the footer begins. The hundredth allows for
    // rounding in the positions.
    EXPECT_LE(v.e->caja.top() + 400, 3000 - 300 + 0.01) << v.e->texto.toStdString();
  }
  EXPECT_EQ(ids, L({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
  // Whole division gives the page: record 6 is (6 - 1) / 6 + 1 = 1, and record 7 is (7 - 1) / 6 +
  // 1 = 2.
  for (const auto& v : vistos(doc, "fldId")) EXPECT_EQ(v.pagina, (v.e->texto.toInt() - 1) / 6 + 1);
  // The page footer stands at the bottom of each page.
  for (const auto& v : vistos(doc, "fldPagina")) EXPECT_DOUBLE_EQ(v.e->caja.top(), 2700);
}

// A query without rows still makes one page with the report and page bands, but no group or detail
// band. The design's code gets its say through a hook of its own, and the start and end hooks run
// as in any other report.
TEST_P(Componente, SinDatosElReporteLlamaASuCodigoYMuestraSusEncabezados) {
  int sinDatos = 0, inicios = 0, finales = 0;
  EventosReporte ev;
  // Writes into a label of the report footer. The hook must come before that band is laid out, or
  // the notice would not show.
  ev.SinDatos = [&](ReporteGrafico& g) {
    ++sinDatos;
    g.FijarTexto(QStringLiteral("lblAviso"), QStringLiteral("No hay datos"));
  };
  ev.AlIniciar = [&](ReporteGrafico&) { ++inicios; };
  ev.AlTerminar = [&](ReporteGrafico&) { ++finales; };
  EventosDisenos::Registrar(QStringLiteral("arptVacio"), ev);
  DisenoReporte d = diseno(
      "arptVacio", {seccion("ReportHeader", TipoSeccion::ReportHeader, 300, {etiqueta("lblTitulo", "Título")}),
                    seccion("PageHeader", TipoSeccion::PageHeader, 300, {etiqueta("lblCompania", "Compañía")}),
                    seccion("GH", TipoSeccion::GroupHeader, 300, {campo("fldZona", "zona")}, "zona"),
                    seccion("Detail", TipoSeccion::Detail, 300, {campo("fldMonto", "monto")}),
                    seccion("GF", TipoSeccion::GroupFooter, 300),
                    seccion("PageFooter", TipoSeccion::PageFooter, 300, {campo("fldPagina", "")}),
                    seccion("ReportFooter", TipoSeccion::ReportFooter, 300,
                            {etiqueta("lblAviso", ""), total("totMonto", "monto", FuncionResumen::Suma,
                                                             AmbitoResumen::Reporte, "", "#,##0.00")})});
  // A hostile value is a value: bound, it finds no zone.
  auto r = reporte(d, QStringLiteral("SELECT * FROM Ventas WHERE zona = ?"), {QStringLiteral("A' OR '1'='1")});
  // The table needs a row for the empty result to mean something. Pasted into the SQL, the value
  // would turn the condition into one that holds for this record, and the report would print it.
  venta(1, "A", "V", "5");
  ASSERT_TRUE(correr(*r));
  EventosDisenos::Quitar(QStringLiteral("arptVacio"));
  // Once, not once per band or page.
  EXPECT_EQ(sinDatos, 1);
  EXPECT_EQ(inicios, 1);
  EXPECT_EQ(finales, 1);
  const auto& doc = r->Documento();
  ASSERT_EQ(doc.paginas.size(), 1);
  EXPECT_EQ(textos(doc, "lblTitulo"), L({"Título"}));
  EXPECT_EQ(textos(doc, "lblCompania"), L({"Compañía"}));
  EXPECT_EQ(textos(doc, "fldPagina"), L({"1"}));
  EXPECT_EQ(textos(doc, "lblAviso"), L({"No hay datos"}));
  // A total over no records prints as zero under its mask, not as a blank.
  EXPECT_EQ(textos(doc, "totMonto"), QStringList({F("0", "#,##0.00")}));
  EXPECT_TRUE(vistos(doc, "fldMonto").empty());
  EXPECT_TRUE(vistos(doc, "fldZona").empty());
}

// The host has two records and runs the same subreport inside the band of each, with a query that
// depends on the record. The band has to make room for whatever the subreport lays out.
TEST_P(Componente, UnSubreporteCorreSusFilasDentroDeLaBandaQueCrece) {
  ejecutar(QStringLiteral("CREATE TABLE Items (doc INTEGER, item VARCHAR(10))"));
  // Document 1 has three items and document 2 only one, so the two bands grow by different
  // amounts.
  for (const char* v : {"(1, 'a')", "(1, 'b')", "(1, 'c')", "(2, 'd')"})
    ejecutar(QStringLiteral("INSERT INTO Items VALUES %1").arg(QLatin1String(v)));
  venta(1, "A", "V", "1");
  venta(2, "A", "V", "2");
  ControlReporte sub;
  sub.nombre = QStringLiteral("SubReport1");
  sub.tipo = TipoControl::SubReport;
  // The box takes from 240 to 340 in the band, and the field after it starts at 400, clear of the
  // subreport, so it should be pushed down by exactly what the subreport grows.
  sub.arriba = 240;
  sub.alto = 100;
  ControlReporte despues = campo("fldDespues", "id", "", 0, 400);
  DisenoReporte host =
      diseno("arptHost", {seccion("Detail", TipoSeccion::Detail, 640, {campo("fldDoc", "id"), sub, despues})});
  DisenoReporte hijo = diseno(
      "arptHijo", {seccion("Detail", TipoSeccion::Detail, 240, {campo("fldItem", "item")}),
                   seccion("ReportFooter", TipoSeccion::ReportFooter, 240,
                           {total("cuentaItems", "item", FuncionResumen::Cuenta, AmbitoResumen::Reporte)})});
  auto r = reporte(host);
  // The test keeps its own pointer to the subreport, because the hook below has to give it a new
  // query for each record.
  auto s = std::make_shared<ReporteGrafico>(std::make_shared<DisenoReporte>(hijo));
  s->FijarConexion(&dbv);
  // The control is named SubReport1: the lookup does not mind the case.
  ASSERT_TRUE(r->FijarSubreporte(QStringLiteral("subreport1"), s));
  // Formatting the Detail band comes before its subreport is run, so the origin set here is the
  // one used for this same record. The document number is read from the host's current record,
  // again with a name in another case.
  r->Eventos().AlFormatear = [&](ReporteGrafico& g, const QString& sec) {
    if (sec == QLatin1String("Detail"))
      s->FijarOrigen(QStringLiteral("SELECT item FROM Items WHERE doc = ? ORDER BY item"), {g.Campo("ID")});
  };
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, "fldItem"), L({"a", "b", "c", "d"}));
  // The report total of the subreport starts over each time it runs: 3 and then 1, not 3 and then
  // 4.
  EXPECT_EQ(textos(doc, "cuentaItems"), L({"3", "1"}));
  const auto items = vistos(doc, "fldItem");
  const auto docs = vistos(doc, "fldDoc");
  const auto desp = vistos(doc, "fldDespues");
  ASSERT_EQ(items.size(), 4u);
  ASSERT_EQ(docs.size(), 2u);
  ASSERT_EQ(desp.size(), 2u);
  // The items stand inside the host's band, one under the other.
  EXPECT_DOUBLE_EQ(items[0].e->caja.top(), docs[0].e->caja.top() + 240);
  EXPECT_DOUBLE_EQ(items[1].e->caja.top(), items[0].e->caja.top() + 240);
  // Four rows of 240 (three items and the count) grow the band past what was
  // below the subreport.
  EXPECT_DOUBLE_EQ(desp[0].e->caja.top(), docs[0].e->caja.top() + 400 + (4 * 240 - 100));
  // The first band ends up at 640 + 860 = 1500, and the second record must not climb into it.
  EXPECT_GE(docs[1].e->caja.top(), desp[0].e->caja.bottom());
  // The fourth item belongs to the second record, so it stands below that record's own field.
  EXPECT_GT(items[3].e->caja.top(), docs[1].e->caja.top());
  // A design cannot be its own subreport.
  EXPECT_FALSE(s->FijarSubreporte(QStringLiteral("fldItem"), s));
}

// Sections stacked one under another in a band (the daily summary's) each
// start below the foot the one above reached, however much each grew.
TEST_P(Componente, LosSubreportesApiladosEmpiezanDondeTerminaElDeArriba) {
  ejecutar(QStringLiteral("CREATE TABLE Items (doc INTEGER, item VARCHAR(10))"));
  for (const char* v : {"(1, 'a')", "(1, 'b')", "(1, 'c')", "(2, 'd')", "(2, 'e')", "(3, 'f')"})
    ejecutar(QStringLiteral("INSERT INTO Items VALUES %1").arg(QLatin1String(v)));
  venta(1, "A", "V", "1");
  QList<ControlReporte> controles;
  // Three boxes of 300 at 0, 300 and 600, touching one another. Their contents take 3 * 240 = 720,
  // 2 * 240 = 480 and 240, so the first two grow and the third does not.
  for (int i = 0; i < 3; ++i) {
    ControlReporte sub;
    sub.nombre = QStringLiteral("SR%1").arg(i + 1);
    sub.tipo = TipoControl::SubReport;
    sub.arriba = 300 * i;
    sub.alto = 300;
    controles << sub;
  }
  controles << campo("fldPie", "id", "", 0, 900);
  const DisenoReporte host = diseno("arptPila", {seccion("Detail", TipoSeccion::Detail, 1200, controles)});
  auto r = reporte(host);
  std::vector<std::shared_ptr<ReporteGrafico>> subs;
  for (int i = 0; i < 3; ++i) {
    // The elements of all three subreports end up in the host's document, so each item field gets
    // its own name to tell them apart.
    const QByteArray nombre = "fldItem" + QByteArray::number(i + 1);
    const DisenoReporte hijo =
        diseno("arptSeccion", {seccion("Detail", TipoSeccion::Detail, 240, {campo(nombre.constData(), "item")})});
    auto s = std::make_shared<ReporteGrafico>(std::make_shared<DisenoReporte>(hijo));
    s->FijarConexion(&dbv);
    // The host has a single record, so each subreport can have its query fixed before the run,
    // with no hook.
    s->FijarOrigen(QStringLiteral("SELECT item FROM Items WHERE doc = ? ORDER BY item"), {i + 1});
    ASSERT_TRUE(r->FijarSubreporte(QStringLiteral("SR%1").arg(i + 1), s));
    subs.push_back(s);
  }
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  const auto primero = vistos(doc, "fldItem1"), segundo = vistos(doc, "fldItem2"), tercero = vistos(doc, "fldItem3");
  const auto pie = vistos(doc, "fldPie");
  ASSERT_EQ(primero.size(), 3u);
  ASSERT_EQ(segundo.size(), 2u);
  ASSERT_EQ(tercero.size(), 1u);
  ASSERT_EQ(pie.size(), 1u);
  // The second box moves from 300 to 720, which is where the third item of the first one ends.
  EXPECT_DOUBLE_EQ(segundo[0].e->caja.top(), primero[2].e->caja.bottom());
  // The third moves from 600 to 720 + 480 = 1200, pushed by the growth of both boxes above it.
  EXPECT_DOUBLE_EQ(tercero[0].e->caja.top(), segundo[1].e->caja.bottom());
  // The third subreport needs 240 and keeps its box of 300, so the field stands at 1200 + 300 =
  // 1500, that is, 900 plus the growths of 420 and 180.
  EXPECT_DOUBLE_EQ(pie[0].e->caja.top(), tercero[0].e->caja.top() + 300);
}

// The same design is run with and without leave to grow, over one long text and one short one, to
// show that growth moves what lies below, and that without it the band keeps its height.
TEST_P(Componente, UnCampoQuePuedeCrecerEnsanchaSuSeccion) {
  const char* largo =
      "Un texto bastante largo que no cabe en una sola línea de una pulgada y que por eso ocupa varias líneas";
  venta(1, "A", "V", "1", "0", largo);
  venta(2, "A", "V", "2", "0", "corto");
  for (bool crece : {true, false}) {
    SCOPED_TRACE(crece);
    ControlReporte t = campo("fldTexto", "texto");
    t.ancho = 1440;
    t.alto = 240;
    t.puedeCrecer = crece;
    // A vertical line as tall as the band, standing to the right of the text box. When the band
    // grows it has to be stretched, not moved down, or the column rule would have gaps.
    ControlReporte separador;
    separador.nombre = QStringLiteral("LineaCentro01");
    separador.tipo = TipoControl::Line;
    separador.x1 = separador.x2 = 1500;
    separador.y2 = 500;
    // The second field starts at 260, which is 20 under the foot of the text box.
    DisenoReporte d = diseno("arptCrece", {seccion("Detail", TipoSeccion::Detail, 500,
                                                   {t, campo("fldAbajo", "id", "", 0, 260), separador})});
    auto r = reporte(d);
    ASSERT_TRUE(correr(*r));
    const auto txt = vistos(r->Documento(), "fldTexto");
    const auto abajo = vistos(r->Documento(), "fldAbajo");
    ASSERT_EQ(txt.size(), 2u);
    ASSERT_EQ(abajo.size(), 2u);
    if (crece) {
      // More than two boxes of 240, so the text really wrapped over several lines.
      EXPECT_GT(txt[0].e->caja.height(), 480);
      // The gap of 20 is kept once the text has grown.
      EXPECT_GE(abajo[0].e->caja.top(), txt[0].e->caja.bottom() + 20 - 0.01);
      EXPECT_GE(txt[1].e->caja.top(), abajo[0].e->caja.bottom());
      EXPECT_DOUBLE_EQ(txt[1].e->caja.height(), 240);  // a short text keeps its box
      // The column separator goes down with the band.
      const auto lineas = vistos(r->Documento(), "LineaCentro01");
      ASSERT_EQ(lineas.size(), 2u);
      // The line starts at the head of the first row and ends where the second begins, so
      // consecutive rows give an unbroken rule.
      EXPECT_DOUBLE_EQ(lineas[0].e->caja.top(), txt[0].e->caja.top());
      EXPECT_DOUBLE_EQ(lineas[0].e->caja.bottom(), txt[1].e->caja.top());
      EXPECT_DOUBLE_EQ(lineas[1].e->caja.height(), 500);
    } else {
      // Without leave to grow, the long text keeps its box and the rows stay 500 apart.
      EXPECT_DOUBLE_EQ(txt[0].e->caja.height(), 240);
      EXPECT_DOUBLE_EQ(txt[1].e->caja.top() - txt[0].e->caja.top(), 500);
    }
  }
  // An empty box that may shrink draws nothing taller than nothing.
  {
    ControlReporte t = campo("fldVacio", "texto");
    // Shrinking is tried with the first record still holding the long text and the second emptied,
    // so one run shows both outcomes.
    t.puedeEncoger = true;
    ejecutar(QStringLiteral("UPDATE Ventas SET texto = '' WHERE id = 2"));
    DisenoReporte d = diseno("arptEncoge", {seccion("Detail", TipoSeccion::Detail, 300, {t})});
    auto r = reporte(d);
    ASSERT_TRUE(correr(*r));
    const auto v = vistos(r->Documento(), "fldVacio");
    // The shrunk control still leaves its element in the document, with height 0, so there is one
    // for each row.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_GT(v[0].e->caja.height(), 0);
    EXPECT_DOUBLE_EQ(v[1].e->caja.height(), 0);
  }
}

// The query returns two columns whose names differ only in case. Both the bound field, written in
// a third way, and the value read by code must take the first of them.
TEST_P(Componente, LosCamposSeBuscanSinMayusculasYGanaElPrimeroDeDosIguales) {
  venta(1, "Norte", "Ana", "1");
  DisenoReporte d = diseno("arptNombres", {seccion("Detail", TipoSeccion::Detail, 300, {campo("fldNombre", "nOmBrE")})});
  // The first column carries the zone and the second the salesperson, so the text itself tells
  // which one was taken.
  auto r = reporte(d, QStringLiteral("SELECT zona AS Nombre, vendedor AS NOMBRE FROM Ventas"));
  QVariant visto;
  r->Eventos().AlFormatear = [&](ReporteGrafico& g, const QString&) { visto = g.Campo(QStringLiteral("nombre")); };
  ASSERT_TRUE(correr(*r));
  EXPECT_EQ(textos(r->Documento(), "fldNombre"), L({"Norte"}));
  EXPECT_EQ(visto.toString(), QStringLiteral("Norte"));
}

TEST_P(Componente, CodigosDeBarrasImagenesYGraficosSonImagenes) {
  venta(1, "A", "V", "3");
  venta(2, "B", "V", "5");
  // Twice as wide as tall, so that a square box shows whether the proportions are kept.
  QImage logo(8, 4, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  QByteArray bytes;
  // The PNG is written to memory because the design holds its picture as the bytes of an image
  // file.
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  logo.save(&b, "PNG");
  ControlReporte bc;
  bc.nombre = QStringLiteral("Barcode1");
  bc.tipo = TipoControl::Barcode;
  bc.campo = QStringLiteral("zona");
  bc.ancho = 2880;
  bc.alto = 720;
  // Same column, size and place as the other barcode; only the name and the symbology differ.
  ControlReporte ean = bc;
  ean.nombre = QStringLiteral("BarcodeEan");
  ean.simbologia = 13;  // EAN: letters cannot be drawn
  ControlReporte img;
  img.nombre = QStringLiteral("Image1");
  img.tipo = TipoControl::Image;
  img.imagen = bytes;
  img.ancho = 1440;
  img.alto = 1440;
  ControlReporte ch;
  ch.nombre = QStringLiteral("vChart");
  ch.tipo = TipoControl::Chart;
  // One bar for each zone, with monto for its height: 3 for A and 5 for B.
  ch.campo = QStringLiteral("zona");
  ch.series = {QStringLiteral("monto")};
  ch.ancho = 4320;
  ch.alto = 2880;
  DisenoReporte d = diseno("arptImagenes", {seccion("ReportHeader", TipoSeccion::ReportHeader, 1500, {img}),
                                            seccion("Detail", TipoSeccion::Detail, 800, {bc, ean}),
                                            seccion("ReportFooter", TipoSeccion::ReportFooter, 3000, {ch})});
  auto r = reporte(d);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  const auto barras = vistos(doc, "Barcode1");
  ASSERT_EQ(barras.size(), 2u);
  for (const auto& v : barras) {
    EXPECT_EQ(v.e->tipo, ElementoPagina::Tipo::Imagen);
    EXPECT_FALSE(v.e->imagen.isNull());
  }
  const auto eans = vistos(doc, "BarcodeEan");
  ASSERT_EQ(eans.size(), 2u);
  // When the value cannot be encoded, the element is plain text with the value itself, so the data
  // is not lost from the page.
  EXPECT_EQ(eans[0].e->tipo, ElementoPagina::Tipo::Texto);
  EXPECT_EQ(eans[0].e->texto, QStringLiteral("A"));
  const auto logos = vistos(doc, "Image1");
  ASSERT_EQ(logos.size(), 1u);
  // A picture from a file is read into the design; a file that is no
  // picture changes nothing.
  {
    // The folder and both files go away when this block ends.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("logo.png")), txt = dir.filePath(QStringLiteral("logo.txt"));
    QImage otro(2, 2, QImage::Format_RGB32);
    otro.fill(Qt::green);
    ASSERT_TRUE(otro.save(png));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no soy una imagen");
    f.close();
    // A report of its own, on a copy of the design, so changing its picture does not touch the one
    // laid out above. It is not run: properties can be set and read without a run.
    ReporteGrafico otroReporte(std::make_shared<DisenoReporte>(d));
    EXPECT_FALSE(otroReporte.FijarPropiedad(QStringLiteral("Image1"), QStringLiteral("Archivo"), txt));
    // The rejected file leaves the earlier picture byte for byte as it was.
    EXPECT_EQ(otroReporte.Propiedad(QStringLiteral("Image1"), QStringLiteral("Imagen")).toByteArray(), bytes);
    EXPECT_TRUE(otroReporte.FijarPropiedad(QStringLiteral("Image1"), QStringLiteral("Archivo"), png));
    EXPECT_EQ(QImage::fromData(otroReporte.Propiedad(QStringLiteral("Image1"), QStringLiteral("Imagen")).toByteArray())
                  .pixelColor(0, 0),
              QColor(Qt::green));
  }
  // Kept in shape: twice as wide as tall inside the square box.
  EXPECT_DOUBLE_EQ(logos[0].e->caja.width(), 1440);
  // The logo is 8 by 4: filling the width of 1440 gives 1440 * 4 / 8 = 720 of height.
  EXPECT_DOUBLE_EQ(logos[0].e->caja.height(), 720);
  const auto graf = vistos(doc, "vChart");
  ASSERT_EQ(graf.size(), 1u);
  ASSERT_FALSE(graf[0].e->imagen.isNull());
  // The second bar (5) is drawn taller than the first (3): count the
  // coloured pixels of each half.
  const QImage& gi = graf[0].e->imagen;
  // Pixels with plenty of blue and little red are taken for a bar. With one bar in each half, the
  // taller one has more of them.
  int izquierda = 0, derecha = 0;
  for (int y = 0; y < gi.height(); ++y)
    for (int x = 0; x < gi.width(); ++x)
      if (gi.pixelColor(x, y).blue() > 120 && gi.pixelColor(x, y).red() < 100)
        (x < gi.width() / 2 ? izquierda : derecha)++;
  EXPECT_GT(izquierda, 0);
  EXPECT_GT(derecha, izquierda);

  // The design's code gives the chart its own series: a rising orange line.
  auto r2 = reporte(d);
  r2->Eventos().AlFormatear = [](ReporteGrafico& g, const QString& s) {
    // The hook runs for every band, but the chart stands in the report footer, and there the
    // series has to be set before the band is drawn.
    if (s != QLatin1String("ReportFooter")) return;
    SerieGrafico serie;
    serie.nombre = QStringLiteral("Ventas");
    serie.color = QColor(255, 128, 0);
    // Two points at the same height and a last one three times as high, so the line is level on
    // the left and climbs on the right.
    serie.puntos = {{QStringLiteral("lun 5/3"), M("10")}, {QStringLiteral("mar 6/3"), M("10")},
                    {QStringLiteral("mié 7/3"), M("30")}};
    EXPECT_TRUE(g.FijarSeriesGrafico(QStringLiteral("vChart"), {serie}));
  };
  ASSERT_TRUE(correr(*r2));
  const auto graf2 = vistos(r2->Documento(), "vChart");
  ASSERT_EQ(graf2.size(), 1u);
  const QImage& g2 = graf2[0].e->imagen;
  // Holds the smallest y, that is, the highest orange pixel found on each side. Starting at the
  // image height means none found yet, which the ASSERT below tells apart from a real one.
  int arribaIzquierda = g2.height(), arribaDerecha = g2.height();
  for (int y = 0; y < g2.height(); ++y)
    for (int x = 0; x < g2.width(); ++x) {
      const QColor c = g2.pixelColor(x, y);
      // A range around the colour 255, 128, 0 instead of an exact match, so the softened edges of
      // the line count too.
      if (c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 60)
        (x < g2.width() / 3 ? arribaIzquierda : arribaDerecha) = std::min(x < g2.width() / 3 ? arribaIzquierda : arribaDerecha, y);
    }
  ASSERT_LT(arribaIzquierda, g2.height());
  // The y of an image grows downwards, so a smaller value means the line reaches higher on the
  // right.
  EXPECT_LT(arribaDerecha, arribaIzquierda);
}

// Code written for one design may meet another that lacks some of its controls. Each setter must
// answer false and change nothing, while the names that do exist are found whatever their case.
TEST_P(Componente, UnControlQueElDisenoNoTieneRespondeFalsoYNadaCambia) {
  venta(1, "A", "V", "1");
  ControlReporte linea;
  linea.nombre = QStringLiteral("LineaCentro01");
  linea.tipo = TipoControl::Line;
  linea.y2 = 100;
  DisenoReporte d = diseno("arptControles", {seccion("Detail", TipoSeccion::Detail, 300,
                                                      {etiqueta("lblTitulo", "T"), campo("fldMonto", "monto"), linea})});
  auto r = reporte(d);
  struct Caso {
    const char* nombre;
    // The calls are only stored here and run in the loop, in list order, on one and the same
    // report. The checks after the loop depend on what the successful ones left.
    std::function<bool()> llamada;
    bool esperado;
  };
  // An empty control name means the report itself, whose settings take a name of their own such as
  // TextoZoom1; with that name empty too the call fails. A section is reached by its name just as
  // a control is, and its height answers to both Height and Alto.
  const std::vector<Caso> casos{
      {"texto de un control que no hay", [&] { return r->FijarTexto(QStringLiteral("lblCompania"), QStringLiteral("x")); }, false},
      {"texto de una línea", [&] { return r->FijarTexto(QStringLiteral("LineaCentro01"), QStringLiteral("x")); }, false},
      {"visible de un control que no hay", [&] { return r->FijarVisible(QStringLiteral("lblRIFCompania"), false); }, false},
      {"propiedad de un control que no hay", [&] { return r->FijarPropiedad(QStringLiteral("Linea9"), QStringLiteral("Y2"), 5); }, false},
      {"propiedad que no existe", [&] { return r->FijarPropiedad(QStringLiteral("lblTitulo"), QStringLiteral("Script"), 1); }, false},
      {"valor que no es número", [&] { return r->FijarPropiedad(QStringLiteral("LineaCentro01"), QStringLiteral("Y2"), QStringLiteral("alto")); }, false},
      {"alto negativo", [&] { return r->FijarPropiedad(QStringLiteral("Detail"), QStringLiteral("Height"), -1); }, false},
      {"subreporte en un control que no lo es", [&] { return r->FijarSubreporte(QStringLiteral("fldMonto"), std::make_shared<ReporteGrafico>(std::make_shared<DisenoReporte>(d))); }, false},
      {"series de un control que no es gráfico", [&] { return r->FijarSeriesGrafico(QStringLiteral("fldMonto"), {}); }, false},
      {"imagen de un archivo que no hay", [&] { return r->FijarPropiedad(QStringLiteral("lblTitulo"), QStringLiteral("Archivo"), QStringLiteral("/no/hay.png")); }, false},
      {"ajuste del reporte sin nombre", [&] { return r->FijarPropiedad(QString(), QString(), 1); }, false},
      {"ajuste del reporte", [&] { return r->FijarPropiedad(QString(), QStringLiteral("TextoZoom1"), QStringLiteral("Ancho Pág.")); }, true},
      {"texto del título", [&] { return r->FijarTexto(QStringLiteral("LBLTITULO"), QStringLiteral("Ventas")); }, true},
      {"Y2 de la línea", [&] { return r->FijarPropiedad(QStringLiteral("lineacentro01"), QStringLiteral("y2"), 300.0); }, true},
      {"alto de la sección", [&] { return r->FijarPropiedad(QStringLiteral("Detail"), QStringLiteral("Alto"), 400); }, true},
      {"formato del campo", [&] { return r->FijarPropiedad(QStringLiteral("fldMonto"), QStringLiteral("OutputFormat"), QStringLiteral("0.00")); }, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.llamada(), c.esperado);
  }
  EXPECT_FALSE(r->ExisteControl(QStringLiteral("lblCompania")));
  EXPECT_TRUE(r->ExisteControl(QStringLiteral("lbltitulo")));
  // Reading a missing control gives an empty text, or an invalid QVariant for a property, so the
  // caller can tell it from a stored value.
  EXPECT_EQ(r->Texto(QStringLiteral("lblCompania")), QString());
  EXPECT_FALSE(r->Propiedad(QStringLiteral("lblCompania"), QStringLiteral("Visible")).isValid());
  // The earlier attempt with a word instead of a number left no trace, and the later 300 is the
  // value kept.
  EXPECT_EQ(r->Propiedad(QStringLiteral("LineaCentro01"), QStringLiteral("Y2")).toDouble(), 300.0);
  EXPECT_EQ(r->Propiedad(QString(), QStringLiteral("textozoom1")).toString(), QStringLiteral("Ancho Pág."));
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, "lblTitulo"), L({"Ventas"}));
  EXPECT_EQ(textos(doc, "fldMonto"), QStringList({F("1", "0.00")}));
  const auto ln = vistos(doc, "LineaCentro01");
  ASSERT_EQ(ln.size(), 1u);
  // The line runs from 0 to 300, within the section that the list raised from 300 to 400.
  EXPECT_DOUBLE_EQ(ln[0].e->caja.height(), 300);
  // The design the run started from is not changed by the run's code.
  EXPECT_EQ(d.Control(QStringLiteral("lblTitulo"))->texto, QStringLiteral("T"));
}

// Hooks can come from the registry, for every report of a design, or from the single report. Where
// both exist, the registered one runs first, so the report's own has the last word on what it
// sets.
TEST_P(Componente, LosGanchosDelDisenoCorrenAntesQueLosDeLaCorrida) {
  venta(1, "A", "V", "1");
  QStringList orden;
  EventosReporte ev;
  ev.AlIniciar = [&](ReporteGrafico&) { orden << QStringLiteral("diseño:inicio"); };
  // The page number must already stand at 1 when the page hook runs.
  ev.AlIniciarPagina = [&](ReporteGrafico& g) { orden << QStringLiteral("diseño:página %1").arg(g.PaginaActual()); };
  ev.AlFormatear = [&](ReporteGrafico&, const QString& s) { orden << QStringLiteral("diseño:") + s; };
  EventosDisenos::Registrar(QStringLiteral("arptGanchos"), ev);
  DisenoReporte d = diseno("arptGanchos", {seccion("Detail", TipoSeccion::Detail, 300)});
  auto r = reporte(d);
  r->Eventos().AlIniciar = [&](ReporteGrafico&) { orden << QStringLiteral("corrida:inicio"); };
  r->Eventos().AlFormatear = [&](ReporteGrafico&, const QString& s) { orden << QStringLiteral("corrida:") + s; };
  ASSERT_TRUE(correr(*r));
  EventosDisenos::Quitar(QStringLiteral("arptGanchos"));
  // Confirms the removal, so these hooks, which write to a list local to the test, are not left
  // behind.
  EXPECT_FALSE(EventosDisenos::Registrado(QStringLiteral("arptGanchos")));
  // Start hooks, then the page, then the band. The report set no page hook of its own, so that
  // step has one entry.
  EXPECT_EQ(orden, L({"diseño:inicio", "corrida:inicio", "diseño:página 1", "diseño:Detail", "corrida:Detail"}));
}

TEST_P(Componente, UnaSeccionQueNoCabeSeguirEnLaPaginaSiguienteConSuEncabezado) {
  // Zones A (4 records), B (7) and C (1) on pages of six rows of 400.
  int id = 0;
  // Numbered on through the zones: A has 1 to 4, B has 5 to 11, and C has 12.
  for (const char* z : {"A", "A", "A", "A", "B", "B", "B", "B", "B", "B", "B", "C"}) venta(++id, z, "V", "1");
  // One way of setting the group header, with what each page is then expected to hold. Both lists
  // have one entry per page, and their length is also the expected number of pages.
  struct Caso {
    const char* nombre;
    NuevaPagina nueva;
    bool repetir;
    // Per page, the records and the group headers it shows.
    std::vector<QStringList> ids, encabezados;
  };
  // Without breaks, page 1 holds A's header and four records, five rows of six; page 2 holds B's
  // header and five records. Page 3 has records 10 and 11, C's header and record 12, and with the
  // repeated header it takes five rows, still within six. Breaking before each group sends C to a
  // fourth page, but adds no blank page before the first group.
  const std::vector<Caso> casos{
      // B's header would be the last row of page 1: it goes on to page 2.
      {"sin saltos", NuevaPagina::Ninguna, false,
       {L({"1", "2", "3", "4"}), L({"5", "6", "7", "8", "9"}), L({"10", "11", "12"})},
       {L({"A"}), L({"B"}), L({"C"})}},
      {"cada grupo en su página", NuevaPagina::Antes, false,
       {L({"1", "2", "3", "4"}), L({"5", "6", "7", "8", "9"}), L({"10", "11"}), L({"12"})},
       {L({"A"}), L({"B"}), L({}), L({"C"})}},
      {"encabezado repetido", NuevaPagina::Ninguna, true,
       {L({"1", "2", "3", "4"}), L({"5", "6", "7", "8", "9"}), L({"10", "11", "12"})},
       {L({"A"}), L({"B"}), L({"B", "C"})}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SeccionReporte gh = seccion("GH", TipoSeccion::GroupHeader, 400, {campo("fldZona", "zona")}, "zona");
    gh.nuevaPagina = c.nueva;
    gh.repetirEnCadaPagina = c.repetir;
    // The group footer has no height, so the count of six rows a page is made up of headers and
    // records alone.
    DisenoReporte d = diseno("arptSaltos", {seccion("PageHeader", TipoSeccion::PageHeader, 300,
                                                    {etiqueta("lblEncabezado", "Encabezado")}),
                                            gh, seccion("Detail", TipoSeccion::Detail, 400, {campo("fldId", "id")}),
                                            seccion("GF", TipoSeccion::GroupFooter, 0),
                                            seccion("PageFooter", TipoSeccion::PageFooter, 300)});
    paginaPequena(d);
    auto r = reporte(d);
    ASSERT_TRUE(correr(*r));
    const auto& doc = r->Documento();
    ASSERT_EQ(doc.paginas.size(), static_cast<qsizetype>(c.ids.size()));
    for (int p = 0; p < doc.paginas.size(); ++p) {
      SCOPED_TRACE(p + 1);
      QStringList ids, enc;
      int encabezados = 0;
      for (const auto& e : doc.paginas[p].elementos) {
        if (e.control == QLatin1String("fldId")) ids << e.texto;
        if (e.control == QLatin1String("fldZona")) enc << e.texto;
        if (e.control == QLatin1String("lblEncabezado")) ++encabezados;
        // The page footer has no controls here, so each element found belongs above 2700.
        EXPECT_LE(e.caja.bottom(), 2700 + 0.01) << e.control.toStdString();
      }
      EXPECT_EQ(ids, c.ids[static_cast<size_t>(p)]);
      EXPECT_EQ(enc, c.encabezados[static_cast<size_t>(p)]);
      EXPECT_EQ(encabezados, 1);
    }
  }
}

// A single record whose subreport is taller than a page body. It cannot be moved whole to the next
// page, so it has to be split between items, with the page header and footer respected on both.
TEST_P(Componente, UnaBandaMasAltaQueLaPaginaSeParteEntrePaginas) {
  ejecutar(QStringLiteral("CREATE TABLE Items (doc INTEGER, item VARCHAR(10))"));
  // Two digits with a leading zero, so ordering by text is also ordering by number: i10 comes
  // after i09 and not right after i1.
  for (int i = 1; i <= 10; ++i) ejecutar(QStringLiteral("INSERT INTO Items VALUES (1, 'i%1')").arg(i, 2, 10, QLatin1Char('0')));
  venta(1, "A", "V", "1");
  ControlReporte sub;
  sub.nombre = QStringLiteral("SubReport1");
  sub.tipo = TipoControl::SubReport;
  sub.arriba = 300;
  sub.alto = 100;
  DisenoReporte host = diseno("arptHostAlto", {seccion("PageHeader", TipoSeccion::PageHeader, 300,
                                                       {campo("fldPagina", "")}),
                                               seccion("Detail", TipoSeccion::Detail, 400, {campo("fldDoc", "id"), sub}),
                                               seccion("PageFooter", TipoSeccion::PageFooter, 300)});
  paginaPequena(host);
  DisenoReporte hijo = diseno("arptHijoAlto", {seccion("Detail", TipoSeccion::Detail, 400, {campo("fldItem", "item")})});
  auto r = reporte(host);
  auto s = std::make_shared<ReporteGrafico>(std::make_shared<DisenoReporte>(hijo));
  s->FijarConexion(&dbv);
  s->FijarOrigen(QStringLiteral("SELECT item FROM Items ORDER BY item"));
  ASSERT_TRUE(r->FijarSubreporte(QStringLiteral("SubReport1"), s));
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // 300 of the record and ten items of 400 (4,300) over bodies of 2,400.
  ASSERT_EQ(doc.paginas.size(), 2);
  // The page header is laid out again on the page where the band goes on.
  EXPECT_EQ(textos(doc, "fldPagina"), L({"1", "2"}));
  QStringList items;
  for (const auto& v : vistos(doc, "fldItem")) {
    items << v.e->texto;
    EXPECT_GE(v.e->caja.top(), 300 - 0.01);  // below the page header
    EXPECT_LE(v.e->caja.bottom(), 2700 + 0.01);  // above the page footer
    // The record's 300 and five items take 300 + 5 * 400 = 2300 of 2400, so a sixth does not fit
    // whole and goes over. Dropping the leading letter gives the number: i05 is on page 1, i06 on
    // page 2.
    EXPECT_EQ(v.pagina, v.e->texto.mid(1).toInt() <= 5 ? 1 : 2) << v.e->texto.toStdString();
  }
  EXPECT_EQ(items, L({"i01", "i02", "i03", "i04", "i05", "i06", "i07", "i08", "i09", "i10"}));
}

// Engines hand over dates and decimals in different forms. Whatever arrives, the printed text has
// to equal what the common formatter gives for a typed date, moment or amount.
TEST_P(Componente, LosFormatosPasanPorElFormateadorComunSeaCualSeaElMotor) {
  ejecutar(QStringLiteral("CREATE TABLE Valores (fecha DATE, momento DATETIME, monto DECIMAL(19,4), numero INTEGER, "
                          "texto VARCHAR(20), codigo VARCHAR(20))"));
  // The last text begins like a date but is not one, to check that it is not turned into one.
  ejecutar(QStringLiteral("INSERT INTO Valores VALUES ('2026-03-05', '2026-03-05 14:07:09', 1234.5, 42, 'abc', "
                          "'2026-03-05-A')"));
  const QDate fecha(2026, 3, 5);
  const QDateTime momento(fecha, QTime(14, 7, 9));
  struct Caso {
    const char* columna;
    const char* mascara;
    QString esperado;
  };
  // Where the mask fixes every character the expected text is written out, as 42 under 0000000
  // giving 0000042. Where it brings in month names, separators or a general form, it is taken from
  // the formatter.
  const std::vector<Caso> casos{
      {"fecha", "dd-mmm-yyyy", FormatoValores::formatear(fecha, QStringLiteral("dd-mmm-yyyy"))},
      {"fecha", "dd/mm/yyyy", QStringLiteral("05/03/2026")},
      {"fecha", "dd-mmmm-yyyy", FormatoValores::formatear(fecha, QStringLiteral("dd-mmmm-yyyy"))},
      {"momento", "dd/mm/yyyy h:mm:ss", FormatoValores::formatear(momento, QStringLiteral("dd/mm/yyyy h:mm:ss"))},
      {"momento", "m/d/yyyy h:mm AM/PM", FormatoValores::formatear(momento, QStringLiteral("m/d/yyyy h:mm AM/PM"))},
      {"monto", "#,##0.00", FormatoValores::formatear(M("1234.5"), QStringLiteral("#,##0.00"))},
      {"monto", "0.00##", FormatoValores::formatear(M("1234.5"), QStringLiteral("0.00##"))},
      {"numero", "0000000", QStringLiteral("0000042")},
      {"numero", "", QStringLiteral("42")},
      // A decimal column without a format prints as its number on both
      // engines (MariaDB hands it over as "1234.5000").
      {"monto", "", FormatoValores::formatear(M("1234.5"), QString())},
      {"texto", ">", QStringLiteral("ABC")},
      {"texto", "", QStringLiteral("abc")},
      // Dates without a format print in the general date form on both
      // engines (SQLite hands them over as their stored text); a text that
      // only begins like one stays as it is.
      {"fecha", "", FormatoValores::formatear(fecha, QString())},
      {"momento", "", FormatoValores::formatear(momento, QString())},
      {"codigo", "", QStringLiteral("2026-03-05-A")},
  };
  QList<ControlReporte> controles;
  // One field per case, named by its position in the list, all in a single band: one run covers
  // every column and mask, and the loop after it finds each field by the same name.
  for (size_t i = 0; i < casos.size(); ++i) {
    const QByteArray n = "fld" + QByteArray::number(static_cast<int>(i));
    controles << campo(n.constData(), casos[i].columna, casos[i].mascara);
  }
  DisenoReporte d = diseno("arptFormatos", {seccion("Detail", TipoSeccion::Detail, 300, controles)});
  auto r = reporte(d, QStringLiteral("SELECT * FROM Valores"));
  ASSERT_TRUE(correr(*r));
  for (size_t i = 0; i < casos.size(); ++i) {
    SCOPED_TRACE(std::string(casos[i].columna) + " " + casos[i].mascara);
    const QByteArray n = "fld" + QByteArray::number(static_cast<int>(i));
    EXPECT_EQ(textos(r->Documento(), n.constData()), QStringList({casos[i].esperado}));
  }
}

// A run that cannot start must return false with a reason, and must not pass for a finished
// report, both when the query fails and when there is no connection to send it to.
TEST_P(Componente, UnOrigenQueNoAbreTerminaLaCorridaConSuRazon) {
  DisenoReporte d = diseno("arptSinTabla", {seccion("Detail", TipoSeccion::Detail, 300, {campo("fldMonto", "monto")})});
  struct Caso {
    const char* nombre;
    bool conConexion;
    const char* sql;
  };
  for (const Caso& c : {Caso{"tabla que no existe", true, "SELECT monto FROM NoExiste"},
                        Caso{"sin conexión", false, "SELECT monto FROM Ventas"}}) {
    SCOPED_TRACE(c.nombre);
    // Built by hand, because the fixture's helper sets the connection and one of the cases needs a
    // report without it.
    ReporteGrafico r(std::make_shared<DisenoReporte>(d));
    if (c.conConexion) r.FijarConexion(&dbv);
    r.FijarOrigen(QString::fromLatin1(c.sql));
    QString error;
    EXPECT_FALSE(r.Ejecutar(error));
    EXPECT_FALSE(error.isEmpty());
    // Neither flag may be set after a failure, or a caller would take the empty document for a
    // complete one.
    EXPECT_FALSE(r.Ejecutado());
    EXPECT_FALSE(r.Terminado());
  }
  mensajes->limpiar();
}

// TEST_P only defines the tests. This creates them for each engine, and without it none of the
// suite would run.
VELMORA_EN_CADA_MOTOR(Componente);

}  // namespace
