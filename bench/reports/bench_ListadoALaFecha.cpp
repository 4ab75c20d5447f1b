// The stock at a cut-off day (65) over 100,000 history rows (10,000 item
// units of one inventory, each in two warehouses, five days of history per
// stock row, the cut-off on the third): builder III asking its dialog,
// composing its query and every row of it read, against its bare query:
// the same listing written out once, the newest history row of each stock
// row taken by its latest date alone (a MAX per stock row joined back,
// without the tie-break of two rows of one moment), joined to the items
// and their units, in the listing's order, read alike. Both engines, the
// database from the shipped scripts, with the history's index on
// (Inv, warehouse, item, unit, lot, date). Goal: within 1.2 times the bare
// query on each engine.
#include <benchmark/benchmark.h>

#include "../support/LecturaCompleta.h"

#include "../support/HogarDeBanco.h"

#include <QCoreApplication>
#include <QDate>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "builders/ConstructorDatosReporte3.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositosCorte.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kItems = 10000;
constexpr int kDepositos = 2;
constexpr int kDias = 5;
constexpr int kFilasHistoria = kItems * kDepositos * kDias;

QString item(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }
QString deposito(int d) { return d == 0 ? QStringLiteral("DEF") : QStringLiteral("D2"); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'D2', "
                                     "'Segundo')")))
    BancoDosMotores::Abortar("the warehouse", db);
  BancoDosMotores::InsertarEnBloques(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                                     QStringLiteral("(?, ?)"), kItems, [](int i) {
                                       return QVariantList{item(i), QStringLiteral("ARTICULO ") + item(i)};
                                     });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES"),
      QStringLiteral("(?, 'DEF', 1)"), kItems, [](int i) { return QVariantList{item(i)}; });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual, CostoPromedio, "
                     "ExistenciaMaxima, ExistenciaMinima, ExistenciaMinima2) VALUES"),
      QStringLiteral("('DEF', ?, 'DEF', ?, ?, 50, 5, 2)"), kItems, [](int i) {
        return QVariantList{item(i), 10 + i % 90, 9 + i % 90};
      });
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) VALUES"),
      QStringLiteral("('DEF', ?, 'DEF', 'DEF')"), kItems, [](int i) { return QVariantList{item(i)}; });
  // Row n: stock row n / kDias, day n % kDias + 1 of March; never a zero
  // balance, so every stock row is listed.
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, idDeposito, idUnidad, "
                     "ItemCapaCodigo, Cant, CostoUnitario, SaldoExistencia, TieneSaldoExistencia, Valido) VALUES"),
      QStringLiteral("('DEF', 2, ?, ?, ?, 'DEF', 'DEF', 1, ?, ?, 1, 1)"), kFilasHistoria, [](int n) {
        const int fila = n / kDias, dia = n % kDias + 1;
        return QVariantList{
            QDateTime(QDate(2026, 3, dia), QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            item(fila / kDepositos), deposito(fila % kDepositos), 5 + dia, 1 + (n % 40)};
      });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, ItemsUnidadesInv, ItemsUnidadesInvCapas, "
                                      "MovimientoInventario_A")
                     : QStringLiteral("ANALYZE"));
}

const QDateTime kHasta(QDate(2026, 3, 4), QTime(0, 0));

// Every value of every row of the query, read forward only; the rows read.
qint64 leer(clsDB* db, const QString& sql, const QVariantList& valores, benchmark::State& state) {
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, sql, valores, {.soloAvance = true})) {
    state.SkipWithError(qPrintable(db->UltimoError().text()));
    return -1;
  }
  qint64 n = 0;
  const qint64 filas = LeerHastaElFin(rs, n);
  benchmark::DoNotOptimize(n);
  return filas;
}

// The baseline: the listing's own query run bare, with the latest date of
// each stock row before the bound and its rows joined back (no tie-break),
// the items and their units, the listing's columns, the hidden items and
// empty balances out, in the listing's order.
void consultaDirecta(benchmark::State& state, clsDB* db) {
  const QString sql = QStringLiteral(
      "SELECT CNT.Fecha, CNT.idDeposito, '', I.idItem, I.Descripcion, I.idMarca, I.idDepartamento, "
      "IUI.ExistenciaMinima, IUI.ExistenciaMinima2, IUI.ExistenciaMaxima, CNT.CostoTotal, (CNT.Saldo * "
      "IU.CostoPromedio), CNT.CostoUnitario, IU.CostoPromedio, CNT.Saldo, ' ', IU.idUnidad FROM Items I INNER JOIN "
      "VistaItemsUnidadesCapas IU ON (I.idItem = IU.idItem AND IU.Inv = ?) INNER JOIN ItemsUnidadesInv IUI ON "
      "(IUI.Inv = IU.Inv AND IUI.idItem = IU.idItem AND IUI.idUnidad = IU.idUnidad) LEFT JOIN (SELECT x.idDeposito, "
      "x.Saldo, x.Fecha, x.CodigoItem, x.CodigoUnidad, x.CodigoCapa, x.Inv, x.CostoUnitario, (x.CostoUnitario * "
      "x.Saldo) CostoTotal FROM VistaSeguimientoInventario x INNER JOIN (SELECT v.CodigoItem, v.CodigoUnidad, "
      "v.CodigoCapa, v.idDeposito, v.Inv, MAX(v.Fecha) FechaTope FROM VistaSeguimientoInventario v WHERE v.Fecha < ? "
      "GROUP BY v.Inv, v.idDeposito, v.CodigoItem, v.CodigoUnidad, v.CodigoCapa) r ON (r.Inv = x.Inv AND "
      "r.idDeposito = x.idDeposito AND r.CodigoItem = x.CodigoItem AND r.CodigoCapa = x.CodigoCapa AND "
      "r.CodigoUnidad = x.CodigoUnidad AND r.FechaTope = x.Fecha)) CNT ON (IU.idItem = CNT.CodigoItem AND "
      "IU.idUnidad = CNT.CodigoUnidad AND IU.Inv = CNT.Inv AND IU.ItemCapaCodigo = CNT.CodigoCapa) WHERE I.Oculto = 0 "
      "AND CNT.Saldo <> 0 ORDER BY CNT.idDeposito, I.idItem, IU.idUnidad, I.idMarca, I.idDepartamento");
  qint64 filas = 0;
  for (auto _ : state) filas = leer(db, sql, {QStringLiteral("DEF"), kHasta}, state);
  state.counters["filas"] = static_cast<double>(filas);
  if (filas >= 0 && filas != kItems * kDepositos) state.SkipWithError("rows missing");
}

void listado(benchmark::State& state, clsDB* db) {
  AplicacionReportesDePrueba app{db};
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  clsZelReportes reportes(conector);
  ConstructorDatosReporte3 marco;
  AlcanceCompania alcance;
  alcance.CompaniaCodigo = alcance.CompaniaSede = alcance.CompaniaInventario = QStringLiteral("DEF");
  qint64 filas = 0;
  for (auto _ : state) {
    ContextoCorridaReporte c;
    c.Modulo = QStringLiteral("REPORTES");
    c.ClaveReporte = QStringLiteral("REPORTES_65");
    c.Modo = 0;
    c.Alcance = std::make_shared<const AlcanceCompania>(alcance);
    if (!marco.Preparar(reportes, c)) {
      state.SkipWithError("the listing was not prepared");
      break;
    }
    filas = leer(db, c.SQL, c.Valores, state);
  }
  state.counters["filas"] = static_cast<double>(filas);
  if (filas >= 0 && filas != kItems * kDepositos) state.SkipWithError("rows missing");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const HogarDeBanco hogar;
  // The dialog answers every item at the third day.
  PeticionDepositosCorte::Instalar([](clsDB&, const QString&, bool, const PeticionDepositos::Preparacion&, const QDate&,
                                      PeticionDepositosCorte::Respuesta& r) {
    r.filtro = FiltroItems{};
    r.corte = kHasta.date().addDays(-1);
    return true;
  });
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListadoALaFecha", llenar);
    // Repeated, the median of each: the machine's load moves single runs.
    const auto veces = [](benchmark::internal::Benchmark* b, bool mariadb) {
      b->Iterations(mariadb ? 3 : 5)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_ConsultaDirectaALaFecha", consultaDirecta, benchmark::kMillisecond, veces);
    bases.Registrar("BM_ListadoALaFecha", listado, benchmark::kMillisecond, veces);
    bases.Correr();
  }
  benchmark::Shutdown();
  PeticionDepositosCorte::Instalar({});
  return 0;
}
