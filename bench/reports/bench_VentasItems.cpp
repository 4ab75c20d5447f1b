// The sales items table over a day of 50,000 sale lines (500 sales, a
// fifth of the lines with size quantities, some returned), filled as the
// express listing asks for it: the user's warehouses read, a new id, the
// summing query, the size breakdowns and the rows written in one
// transaction. Against its bare minimum in the same run: the same summing
// query read whole, every line of the day's sales read whole (each sale's
// discount and taxes are spread over its lines, which takes them all), and
// the rows written by one multi-row insert in one transaction. On SQLite
// and on MariaDB. Goal: within 1.3 times the minimum; the fill's counters
// say whether it holds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "IIntervalos.h"
#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "computed/ConsultaVentasItems.h"
#include "computed/PeticionVentasItems.h"
#include "computed/VentasItemsTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "dialogs/FiltroItems.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kVentas = 500;
constexpr int kLineasPorVenta = 100;
constexpr int kItems = 250;
const QDate kDia(2026, 5, 10);

// The dialogs as express mode answers them: nothing restricts, the
// largest sale first.
class DialogosExpresos : public IIntervalos {
 public:
  bool form_qryIntervalo(const QString&, QString&, QString&, const QString&, int, const QString&, QDateTime&,
                         QDateTime&, bool, bool) override {
    return false;
  }
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool, bool* EsGrupo) override {
    FiltroItems::ArreglosIniciales(HabilitarListas, ValoresListas, HabilitarChk, ValoresChk);
    if (SoloPreparar) return true;
    ReporteLibre = true;
    CondicionFiltro = QStringLiteral("(Todos los elementos)");
    if (EsGrupo) *EsGrupo = false;
    return true;
  }
  bool fQryListadoVentas(qint32& Agrupar, qint32& Ordenar, bool& Categoria, bool& SoloResumen, bool, bool, bool,
                         QString& Ambiente) override {
    Agrupar = 1;
    Ordenar = 1;
    Categoria = SoloResumen = false;
    Ambiente.clear();
    return true;
  }
};

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the fixture's transaction", db);
  {
    QString t = QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo");
    QString v = QStringLiteral(") VALUES ('CALZ', 'Calzado'");
    for (int n = 1; n <= 36; ++n) {
      t += QStringLiteral(", T%1").arg(n, 2, 10, QLatin1Char('0'));
      v += QStringLiteral(", '%1'").arg(32 + n);
    }
    if (!db.EjecutarSQL(t + v + u')')) BancoDosMotores::Abortar("the pattern", db);
  }
  {
    InsercionEnBloqueDe<250> items(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                                   QStringLiteral("(?, 'ARTICULO')"));
    for (int i = 0; i < kItems; ++i) items.agregar({QStringLiteral("IT%1").arg(i, 4, 10, QLatin1Char('0'))});
  }
  {
    InsercionEnBloqueDe<250> ventas(db,
                                    QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, Inv, idCliente, "
                                                   "VentaRealizada, Anulado, FechaValidacion) VALUES"),
                                    QStringLiteral("(?, 'DEF', 'DEF', 'DEF', 1, 0, ?)"));
    for (int v = 1; v <= kVentas; ++v)
      ventas.agregar({v, QStringLiteral("2026-05-10 %1:%2:00")
                             .arg(8 + v / 60, 2, 10, QLatin1Char('0'))
                             .arg(v % 60, 2, 10, QLatin1Char('0'))});
  }
  // The lines first, then the size quantities of every fifth item's lines.
  auto recorrer = [](const std::function<void(int id, int venta, int item, int cant)>& f) {
    int id = 0;
    for (int v = 1; v <= kVentas; ++v)
      for (int k = 0; k < kLineasPorVenta; ++k) {
        ++id;
        f(id, v, (v * 7 + k) % kItems, id % 40 == 0 ? -1 : 1 + id % 3);
      }
  };
  {
    InsercionEnBloqueDe<200> lineas(
        db,
        QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "idLista, idDeposito, Cant, PrecioUnitario, CostoTotalNeto, PrecioTotalNeto, "
                       "DescuentoTotalNeto, Impuesto) VALUES"),
        QStringLiteral("(?, 2, ?, ?, 'UND', 'L1', 'DEF', ?, ?, ?, ?, ?, ?)"));
    recorrer([&](int id, int venta, int item, int cant) {
      const QString precio = item % 2 ? QStringLiteral("12.3456") : QStringLiteral("10.5");
      lineas.agregar({id, venta, QStringLiteral("IT%1").arg(item, 4, 10, QLatin1Char('0')), cant, precio,
                      QStringLiteral("%1.1234").arg(cant * 6), QStringLiteral("%1.4567").arg(cant * 11),
                      QStringLiteral("0.0101"), QStringLiteral("%1.7654").arg(cant)});
    });
  }
  {
    InsercionEnBloqueDe<250> tallas(db,
                                    QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A "
                                                   "(idMovimientoInventario, TipoCantidad, idPatron, C06, C08) VALUES"),
                                    QStringLiteral("(?, 1, 'CALZ', ?, ?)"));
    recorrer([&](int id, int, int item, int cant) {
      if (item % 5 == 0) tallas.agregar({id, cant, 1});
    });
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the fixture's commit", db);
}

PeticionVentasItems peticion() {
  PeticionVentasItems p = *PeticionVentasItems::ParaReporte(47, kDia, kDia, {}, {}, true);
  p.Alcance.CompaniaCodigo = QStringLiteral("DEF");
  p.Alcance.CompaniaInventario = QStringLiteral("DEF");
  p.Usuario = QStringLiteral("CAJERO");
  return p;
}

// The same summing query read whole, its rows written by one insert of
// literal values (nothing bound, so nothing but the statement is parsed).
int minimo(clsDB& db, const QString& id) {
  ConsultaVentasItems c;
  c.Desde = c.Hasta = kDia;
  c.Alcance = peticion().Alcance;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool enteros = ConsultaVentasItems::SumasEnDiezmilesimas(s);
  clsRecordset rs;
  {
    clsRecordset lineas;
    if (!db.AbrirRs(lineas, c.SQLRenglones(s), {.soloAvance = true, .avisarError = false}))
      BancoDosMotores::Abortar("the sales' lines", db);
    for (; !lineas.Eof(); lineas.MoveNext())
      for (int i = 0; i < lineas.NumeroCampos(); ++i) benchmark::DoNotOptimize(lineas.Valor(i));
  }
  if (!db.AbrirRs(rs, c.SQL(s), {.soloAvance = true, .avisarError = false}))
    BancoDosMotores::Abortar("the bare summing query", db);
  QString sql = QStringLiteral(
      "INSERT INTO RptTemporal_CantidadItems (idInstancia, idItem, idUnidad, idLista, Cant, PrecioUnit, TotalCosto, "
      "TotalImporte, TotalDescuentos, TotalNeto, TotalImpuestos, TotalGeneral, CategoriaRenglon, idPatron, "
      "DesgloseTalla, idUsuario) VALUES ");
  const QString literalId = s.Strg(id, false);
  int filas = 0;
  auto monto = [&](const char* columna) {
    const QVariant v = rs.Valor(QString::fromLatin1(columna));
    return enteros ? Monto::desdeDiezmilesimas(clsRecordset::LargoDe(v)) : clsRecordset::MontoDe(v);
  };
  auto literalTexto = [&](const char* columna) {
    const QVariant v = rs.Valor(QString::fromLatin1(columna));
    return v.isNull() ? QStringLiteral("NULL") : s.Strg(clsRecordset::TextoDe(v), false);
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto importe = monto("SumaImporte"), descuentos = monto("SumaDescuentos"), impuesto = monto("SumaImpuesto");
    const Monto valores[] = {monto("SumaCantidad"),
                             rs.MontoCampo(QStringLiteral("PrecioUnit")),
                             monto("SumaCosto"),
                             importe,
                             descuentos,
                             importe - descuentos,
                             impuesto,
                             importe - descuentos + impuesto};
    sql += (filas++ ? QStringLiteral(", (") : QStringLiteral("(")) + literalId + QStringLiteral(", ") +
           literalTexto("idItem") + QStringLiteral(", ") + literalTexto("idUnidad") + QStringLiteral(", ") + literalTexto("idLista");
    for (const Monto& m : valores) sql += QStringLiteral(", ") + m.toStringFijo();
    sql += QStringLiteral(", NULL, ") + literalTexto("idPatron") + QStringLiteral(", NULL, ") + literalTexto("cpovUSUARIO") + u')';
  }
  if (!db.vBeginTrans() || !db.EjecutarSQL(sql, nullptr, {.avisarError = false}) || !db.vCommitTrans())
    BancoDosMotores::Abortar("the bare insert", db);
  return filas;
}

void borrar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM RptTemporal_CantidadItems"), nullptr, {.avisarError = false}))
    BancoDosMotores::Abortar("emptying the table", db);
}

double msMinimo(clsDB& db) {
  QElapsedTimer t;
  t.start();
  minimo(db, clsReporteTemporal::NuevoGUID());
  const double ms = t.nsecsElapsed() / 1e6;
  borrar(db);
  return ms;
}

void BM_SumaEInsercionMinima(benchmark::State& state, clsDB* db) {
  msMinimo(*db);  // the engine's caches warmed, as for the fill
  int filas = 0;
  for (auto _ : state) {
    filas = minimo(*db, clsReporteTemporal::NuevoGUID());
    state.PauseTiming();
    borrar(*db);
    state.ResumeTiming();
  }
  state.counters["filas"] = filas;
}

// Each fill is followed, untimed, by one bare minimum, so that both see the
// same machine; the counters compare their means.
void BM_LlenadoVentasItems(benchmark::State& state, clsDB* db) {
  DialogosExpresos dialogos;
  msMinimo(*db);  // the engine's caches warmed
  double total = 0, totalMinimo = 0;
  int veces = 0, filas = 0;
  for (auto _ : state) {
    auto t = std::make_unique<clsReporteTemporal>(*db);
    QElapsedTimer reloj;
    reloj.start();
    PeticionVentasItems p = peticion();
    const QString id = VentasItemsTemporal(*t, *db, &dialogos).rTemp_VentasItems(p);
    total += reloj.nsecsElapsed() / 1e6;
    ++veces;
    state.PauseTiming();
    if (id.isEmpty()) {
      state.SkipWithError("the fill built nothing");
      return;
    }
    clsRecordset rs;
    db->AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems WHERE idInstancia = ?"), {id});
    filas = rs.Entero(rs.NombreCampo(0));
    t.reset();  // the run's rows go with its object
    totalMinimo += msMinimo(*db);
    state.ResumeTiming();
  }
  const double media = veces ? total / veces : 0;
  const double minimoMedio = veces ? totalMinimo / veces : 0;
  state.counters["filas"] = filas;
  state.counters["minimo_ms"] = minimoMedio;
  state.counters["llenado_ms"] = media;
  state.counters["proporcion"] = minimoMedio > 0 ? media / minimoMedio : 0;
  state.counters["cumple"] = media <= 1.3 * minimoMedio ? 1 : 0;
}

void pocas(benchmark::internal::Benchmark* b, bool) { b->Iterations(10); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_VentasItems", llenar);
    bases.Registrar("BM_SumaEInsercionMinima", BM_SumaEInsercionMinima, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_LlenadoVentasItems", BM_LlenadoVentasItems, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
