// A listing of 10,000 records on SQLite laid out by the report component:
// the first page (what the viewer shows early) and the whole report, each
// against the bare query that feeds them (the set opened and every value of
// every row read once). Goals: first page within 1.5 times the bare query
// plus 150 ms; the whole layout within 3 times the bare query. The listing
// has no growing fields, so no text is measured and no fonts are needed.
#include "../support/BaseSQLiteDeBanco.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

namespace {

// Page count, run time and the baseline's count of values all scale with this figure, so results
// taken at different sizes cannot be compared.
constexpr int kFilas = 10000;
// The aliases are the names the layout's controls bind to in listado(); renaming one here means
// renaming it there too. Both the baseline and the reports run this same text, so the sort weighs
// on each of them.
const QString kConsulta = QStringLiteral(
    "SELECT Linea AS cpoLINEA, Codigo AS cpoCODIGO, Descripcion AS cpoDESCRIPCION, Cantidad AS cpoCANTIDAD, "
    "Precio AS cpoPRECIO, Fecha AS cpoFECHA FROM Renglones ORDER BY Linea");

// One prepared insert serves every row: the values bind by position, so the addBindValue calls
// must keep the order of the table's columns.
void llenarRenglones(QSqlDatabase& c) {
  QSqlQuery q(c);
  q.exec(QStringLiteral("CREATE TABLE Renglones (Linea INTEGER, Codigo TEXT, Descripcion TEXT, "
                        "Cantidad DECIMAL(19,4), Precio DECIMAL(19,4), Fecha DATE)"));
  q.prepare(QStringLiteral("INSERT INTO Renglones VALUES (?,?,?,?,?,?)"));
  for (int i = 1; i <= kFilas; ++i) {
    q.addBindValue(i);
    q.addBindValue(QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')));
    q.addBindValue(QStringLiteral("Artículo de prueba número %1").arg(i));
    // Bound as text, but the DECIMAL column's numeric affinity makes SQLite store a number: row 47
    // gives "7.5", kept as 7.5.
    q.addBindValue(QStringLiteral("%1.5").arg(i % 40));
    q.addBindValue(QStringLiteral("%1.25").arg(1000 + i));
    // The day stays within 1 to 28, so each month gets a valid date: row 27 gives 2026-04-28.
    q.addBindValue(QStringLiteral("2026-%1-%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10,
                                                                                            QLatin1Char('0')));
    q.exec();
  }
}

clsDB& base() { return BaseSQLiteDeBanco::Abrir("bench-listado", llenarRenglones); }

// An empty campo leaves the control bound to no field, as the page footer's two are. Names and
// formats go through fromLatin1, so they must stay within Latin-1.
ControlReporte texto(const char* nombre, const char* campo, const char* formato, double x, double ancho) {
  ControlReporte c;
  c.nombre = QString::fromLatin1(nombre);
  c.tipo = TipoControl::TextBox;
  c.campo = QString::fromLatin1(campo);
  c.formato = QString::fromLatin1(formato);
  c.izquierda = x;
  c.ancho = ancho;
  return c;
}

// Built on the first call and then shared as const by each report, so later iterations do not pay
// for building the layout.
std::shared_ptr<const DisenoReporte> listado() {
  static std::shared_ptr<const DisenoReporte> d = [] {
    auto l = std::make_shared<DisenoReporte>();
    l->nombre = QStringLiteral("arptListadoBench");
    SeccionReporte ph;
    ph.nombre = QStringLiteral("PageHeader");
    ph.tipo = TipoSeccion::PageHeader;
    ph.alto = 600;
    ControlReporte titulo;
    titulo.nombre = QStringLiteral("lblTitulo");
    titulo.texto = QStringLiteral("Listado de renglones");
    titulo.ancho = 6000;
    ph.controles << titulo;
    SeccionReporte det;
    det.nombre = QStringLiteral("Detail");
    det.tipo = TipoSeccion::Detail;
    det.alto = 260;
    // Each control starts where the one before it ends: 0 + 800 = 800, 800 + 1200 = 2000, and so
    // on up to 9400. Widening one means moving those to its right.
    det.controles << texto("fldLinea", "cpoLINEA", "", 0, 800) << texto("fldCodigo", "cpoCODIGO", "", 800, 1200)
                  << texto("fldDescripcion", "cpoDESCRIPCION", "", 2000, 3600)
                  << texto("fldCantidad", "cpoCANTIDAD", "#,##0.00", 5600, 1200)
                  << texto("fldPrecio", "cpoPRECIO", "#,##0.00", 6800, 1400)
                  << texto("fldFecha", "cpoFECHA", "dd/mm/yyyy", 8200, 1200);
    SeccionReporte pf;
    pf.nombre = QStringLiteral("PageFooter");
    pf.tipo = TipoSeccion::PageFooter;
    pf.alto = 300;
    ControlReporte pag = texto("fldPagina", "", "", 0, 800), tot = texto("fldTotalPaginas", "", "", 1000, 800);
    pf.controles << pag << tot;
    SeccionReporte rf;
    rf.nombre = QStringLiteral("ReportFooter");
    rf.tipo = TipoSeccion::ReportFooter;
    rf.alto = 300;
    // Same position and width as fldPrecio, so the sum falls under its column. Its value depends
    // on all the rows: 60,007,500 for the 10,000 prices.
    ControlReporte suma = texto("totPrecio", "cpoPRECIO", "#,##0.00", 6800, 1400);
    suma.resumen.funcion = FuncionResumen::Suma;
    rf.controles << suma;
    l->secciones = {ph, det, pf, rf};
    return l;
  }();
  return d;
}

// The baseline: the set opened and every value of every row read.
void BM_ConsultaSola(benchmark::State& state) {
  clsDB& db = base();
  for (auto _ : state) {
    clsRecordset rs;
    db.AbrirRs(rs, kConsulta);
    // Counts the valid values, 60,000 if none is null; handing the count to DoNotOptimize keeps
    // the compiler from dropping the reads.
    qint64 n = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
      for (int i = 0; i < rs.NumeroCampos(); ++i) n += rs.Valor(i).isValid();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ConsultaSola)->Unit(benchmark::kMillisecond);

// A new report each iteration, so construction, opening the query and teardown are all timed.
// Connection and source are set before Comenzar, and Continuar runs only if Comenzar succeeded, so
// error tells of the step that failed.
void BM_PrimeraPagina(benchmark::State& state) {
  clsDB& db = base();
  for (auto _ : state) {
    ReporteGrafico r(listado());
    r.FijarConexion(&db);
    r.FijarOrigen(kConsulta);
    QString error;
    const bool ok = r.Comenzar(error) && r.Continuar(1, error);
    if (!ok) state.SkipWithError(error.toStdString().c_str());
    benchmark::DoNotOptimize(r.Documento().paginas.size());
  }
}
BENCHMARK(BM_PrimeraPagina)->Unit(benchmark::kMillisecond);

void BM_ReporteCompleto(benchmark::State& state) {
  clsDB& db = base();
  // Kept outside the loop so the last iteration's page count can be reported once timing has
  // ended.
  qsizetype paginas = 0;
  for (auto _ : state) {
    ReporteGrafico r(listado());
    r.FijarConexion(&db);
    r.FijarOrigen(kConsulta);
    QString error;
    if (!r.Ejecutar(error)) state.SkipWithError(error.toStdString().c_str());
    paginas = r.Documento().paginas.size();
    benchmark::DoNotOptimize(paginas);
  }
  state.counters["paginas"] = static_cast<double>(paginas);
}
BENCHMARK(BM_ReporteCompleto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
