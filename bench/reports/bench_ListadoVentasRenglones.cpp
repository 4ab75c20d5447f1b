// The sale lines listing (11) over a year of sales (14,600 sales of four
// lines each over 200 items: 58,400 lines), every line, no item and no
// period: the branch asking and composing its query and the report
// component laying out the first page from it, against the bare streaming
// SELECT that feeds it (the same query opened forward only and every value
// of every row read). Both engines, the database from the shipped scripts.
// Goal: the first page within 1.5 times the bare SELECT plus 150 ms on each
// engine.
#include <benchmark/benchmark.h>

#include "../support/HogarDeBanco.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/PeticionDepositos.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/RamaRenglonesVentas.h"
#include "support/BancoDosMotores.h"

namespace {

// The sizes multiply up: 40 sales a day over 365 days give 14,600 sales, and four lines each give
// 58,400. selectDirecto compares its row count with kLineas, so the filling and that check must
// keep sharing these constants.
constexpr int kItems = 200;
constexpr int kVentasDia = 40;
constexpr int kDias = 365;
constexpr int kVentas = kVentasDia * kDias;
constexpr int kLineasVenta = 4;
constexpr int kLineas = kVentas * kLineasVenta;

// The number wraps at kItems and is padded to four digits, so 203 gives IT0003. Callers may pass
// any non-negative number and still name an item that was inserted.
QString item(int i) { return QStringLiteral("IT%1").arg(i % kItems, 4, 10, QLatin1Char('0')); }
// Sales count from 1, hence the subtraction: sales 1 to 40 fall on January 1, sale 41 on January 2
// and sale 14,600 on December 31. Counting from 0 would shift each day's group by one sale.
QString fecha(int venta) {
  return QDate(2026, 1, 1).addDays((venta - 1) / kVentasDia).toString(Qt::ISODate) + QStringLiteral(" 10:00:00");
}

// Everything goes in under one transaction, with items and sales written before the lines that
// name them. A failed begin or commit aborts the run, so no figures come from a half-filled
// database.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  BancoDosMotores::InsertarEnBloques(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                                     QStringLiteral("(?, ?)"), kItems, [](int i) {
                                       return QVariantList{item(i), QStringLiteral("ARTICULO ") + item(i)};
                                     });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, VentaRealizada, "
                     "Anulado, FechaCreacion, FechaValidacion) VALUES"),
      QStringLiteral("(?, 'DEF', 'DEF', 'DEF', 'DEF', 1, 0, ?, ?)"), kVentas, [](int i) {
        return QVariantList{i + 1, fecha(i + 1), fecha(i + 1)};
      });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idCompania, idSedeCompania, Tipo, "
                     "Fecha, idVenta, idItem, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoUnitario, "
                     "DescuentoTotalNeto, CostoUnitario, CostoTotalNeto, Impuesto, Valido) VALUES"),
      QStringLiteral("(?, 'DEF', 'DEF', 2, ?, ?, ?, 2, 50, 100, 5, 10, 30, 60, 14.4, 1)"), kLineas, [](int i) {
        // Integer division groups the lines: indexes 0 to 3 belong to sale 1, and index 4 opens
        // sale 2.
        const int venta = i / kLineasVenta + 1;
        // Since 7 and 200 share no factor, any 200 consecutive lines touch every item once. Each
        // item ends up on 292 lines, and the four lines of a sale name different items.
        return QVariantList{i + 1, fecha(venta), venta, item(i * 7)};
      });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
}

ControlReporte campo(const char* nombre, const char* c, double x, double ancho) {
  ControlReporte r;
  r.nombre = QString::fromLatin1(nombre);
  r.tipo = TipoControl::TextBox;
  r.campo = QString::fromLatin1(c);
  r.izquierda = x;
  r.ancho = ancho;
  return r;
}

// The design is built on the first call and then shared as const, so later iterations on either
// engine reuse it without paying for it again.
std::shared_ptr<const DisenoReporte> diseno() {
  static std::shared_ptr<const DisenoReporte> d = [] {
    auto l = std::make_shared<DisenoReporte>();
    l->nombre = QStringLiteral("arptDetallesVentaBench");
    SeccionReporte det;
    det.nombre = QStringLiteral("Detail");
    det.tipo = TipoSeccion::Detail;
    det.alto = 260;
    // Each box starts where the previous one ends, for example 800 plus 1200 gives 2000. The
    // second argument must match a column name of the composed query.
    det.controles << campo("fldVenta", "cpoCODIGOVENTA", 0, 800) << campo("fldItem", "cpoCODIGOITEM", 800, 1200)
                  << campo("fldDescripcion", "cpoDESCRIPCION", 2000, 3000) << campo("fldCant", "cpoCANT", 5000, 800)
                  << campo("fldNeto", "cpoTOTALNETO", 5800, 1200) << campo("fldMargen", "cpoTOTALMARGEN", 7000, 1000);
    SeccionReporte pf;
    pf.nombre = QStringLiteral("PageFooter");
    pf.tipo = TipoSeccion::PageFooter;
    pf.alto = 300;
    pf.controles << campo("fldPagina", "", 0, 800);
    l->secciones = {det, pf};
    return l;
  }();
  return d;
}

// The period is declined: every line of the year.
class SinPeriodo : public IIntervalos {
 public:
  bool form_qryIntervalo(const QString&, QString&, QString&, const QString&, int, const QString&, QDateTime&,
                         QDateTime&, bool, bool) override {
    // The reference arguments are left untouched; the refusal is carried by the return value
    // alone.
    return false;
  }
};

qint32 todosLosRenglones(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                         const QString&) {
  return 1;
}

// The listing's query as the branch composes it, once, outside the
// measure.
ContextoCorridaReporte consulta(clsDB* db) {
  // These helpers live only for this call. The caller reads just the text and the values from the
  // returned context.
  AplicacionReportesDePrueba app{db};
  app.Conceder(336, true);
  clsZelReportes reportes(std::make_shared<ConectorReportesDePrueba>(&app));
  ContextoCorridaReporte c;
  c.Modulo = QStringLiteral("REPORTES");
  c.ClaveReporte = QStringLiteral("REPORTES_11");
  c.Modo = 1;
  RamaRenglonesVentas rama;
  if (!rama.Preparar(reportes, c)) BancoDosMotores::Abortar("composing the listing", *db);
  return c;
}

// The baseline: the bare SELECT that feeds the report, opened forward only
// and every value of every row read.
void selectDirecto(benchmark::State& state, clsDB* db) {
  const ContextoCorridaReporte c = consulta(db);
  qint64 filas = 0;
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, c.SQL, c.Valores, {.soloAvance = true})) {
      state.SkipWithError(qPrintable(db->UltimoError().text()));
      break;
    }
    // Counting the valid values makes the loop fetch every column, and DoNotOptimize keeps the
    // compiler from dropping that work.
    qint64 n = 0;
    filas = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++filas)
      for (int i = 0; i < rs.NumeroCampos(); ++i) n += rs.Valor(i).isValid();
    benchmark::DoNotOptimize(n);
  }
  state.counters["filas"] = static_cast<double>(filas);
  // A query that lost or repeated lines would make the comparison meaningless, so any other count
  // marks the run as failed.
  if (filas != kLineas) state.SkipWithError("lines missing");
}

void primeraPagina(benchmark::State& state, clsDB* db) {
  AplicacionReportesDePrueba app{db};
  app.Conceder(336, true);
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  clsZelReportes reportes(conector);
  RamaRenglonesVentas rama;
  for (auto _ : state) {
    // A new context and a new report are made in each iteration, so composing the query is timed
    // here, unlike in the baseline. The application, the connector and the branch are reused.
    ContextoCorridaReporte c;
    c.Modulo = QStringLiteral("REPORTES");
    c.ClaveReporte = QStringLiteral("REPORTES_11");
    c.Modo = 1;
    if (!rama.Preparar(reportes, c)) {
      state.SkipWithError("the listing was not prepared");
      break;
    }
    ReporteGrafico r(diseno());
    r.FijarConexion(db);
    r.FijarOrigen(c.SQL, c.Valores);
    QString error;
    // Continuar runs only if Comenzar succeeded, so the error text comes from the step that
    // failed.
    if (!(r.Comenzar(error) && r.Continuar(1, error))) {
      state.SkipWithError(error.toStdString().c_str());
      break;
    }
    benchmark::DoNotOptimize(r.Documento().paginas.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const HogarDeBanco hogar;
  RegistroServicios::Instalar<FabricaIntervalos>(
      std::make_shared<FabricaIntervalos>([]() -> std::unique_ptr<IIntervalos> { return std::make_unique<SinPeriodo>(); }));
  DialogosInstalados::InstalarOpciones(&todosLosRenglones);
  // The items dialog declined ("No Filtrar"): every item.
  PeticionDepositos::Instalar([](clsDB&, const QString&, bool, const PeticionDepositos::Preparacion&, FiltroItems&) {
    return false;
  });
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListadoVentasRenglones", llenar);
    // The iteration count is fixed, 3 on MariaDB and 5 otherwise, instead of being left to the
    // library's calibration.
    const auto veces = [](benchmark::internal::Benchmark* b, bool mariadb) { b->Iterations(mariadb ? 3 : 5); };
    bases.Registrar("BM_SelectDirectoRenglones", selectDirecto, benchmark::kMillisecond, veces);
    bases.Registrar("BM_PrimeraPaginaRenglonesVentas", primeraPagina, benchmark::kMillisecond, veces);
    bases.Correr();
  }
  benchmark::Shutdown();
  // The factory is withdrawn only after the block above has closed, when no benchmark can ask for
  // it any more.
  RegistroServicios::Retirar<FabricaIntervalos>();
  return 0;
}
