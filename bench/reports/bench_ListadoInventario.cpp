// The inventory listing (2) over 50,000 item-units of one inventory, each
// with stock in two warehouses (100,000 stock rows): the branch composing
// its query and every row of it read, by warehouse and summed, against the
// bare join of the items, their units and their stock rows (the same
// tables and columns, no filter, no order, no grouping) read alike. Both engines, the
// database from the shipped scripts. Goal: each shape within 1.3 times the
// bare join on each engine.
#include <benchmark/benchmark.h>

#include "../support/LecturaCompleta.h"

#include "../support/HogarDeBanco.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositos.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/RamaListadoInventario.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kItems = 50000;
constexpr int kDepositos = 2;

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
      QStringLiteral("('DEF', ?, 'DEF', ?, ?, 50, 5, 2)"), kItems,
      [](int i) { return QVariantList{item(i), 10 + i % 90, 9 + i % 90}; });
  BancoDosMotores::InsertarEnBloques(
      db,
      QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES"),
      QStringLiteral("('DEF', ?, ?, 'DEF', 'DEF', ?)"), kItems * kDepositos, [](int i) {
        return QVariantList{deposito(i % kDepositos), item(i / kDepositos), i % 17};
      });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  // The planner's figures as a working base keeps them, not those of the
  // empty tables the scripts made.
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, ItemsUnidadesInv, Cantidades")
                     : QStringLiteral("ANALYZE"));
}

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

// The baseline: the items, their units of the inventory and their stock
// rows, as the listing joins them, with the columns it shows.
void joinDirecto(benchmark::State& state, clsDB* db) {
  const QString sql = QStringLiteral(
      "SELECT CNT.idDeposito, CNT.Descripcion, I.idItem, I.Descripcion, I.idMarca, I.idDepartamento, "
      "IU.ExistenciaMinima, IU.ExistenciaMinima2, IU.ExistenciaMaxima, (CNT.Cantidad * IU.CostoActual), "
      "(CNT.Cantidad * IU.CostoPromedio), IU.CostoActual, IU.CostoPromedio, CNT.Cantidad, ' ', IU.idUnidad FROM "
      "Items I INNER JOIN VistaItemsUnidades IU ON (I.idItem = IU.idItem AND "
      "IU.Inv = ?) LEFT JOIN Cantidades CNT ON (IU.idItem = CNT.idItem AND IU.idUnidad = CNT.idUnidad AND IU.Inv = "
      "CNT.Inv)");
  qint64 filas = 0;
  for (auto _ : state) filas = leer(db, sql, {QStringLiteral("DEF")}, state);
  state.counters["filas"] = static_cast<double>(filas);
  if (filas >= 0 && filas != kItems * kDepositos) state.SkipWithError("rows missing");
}

bool g_porDeposito = true;

void listado(benchmark::State& state, clsDB* db, bool porDeposito, qint64 esperadas) {
  AplicacionReportesDePrueba app{db};
  app.Conceder(336, true);
  auto conector = std::make_shared<ConectorReportesDePrueba>(&app);
  clsZelReportes reportes(conector);
  RamaListadoInventario rama;
  AlcanceCompania alcance;
  alcance.CompaniaCodigo = alcance.CompaniaSede = alcance.CompaniaInventario = QStringLiteral("DEF");
  g_porDeposito = porDeposito;
  qint64 filas = 0;
  for (auto _ : state) {
    ContextoCorridaReporte c;
    c.Modulo = QStringLiteral("REPORTES");
    c.ClaveReporte = QStringLiteral("REPORTES_2");
    c.Modo = 1;
    c.Alcance = std::make_shared<const AlcanceCompania>(alcance);
    if (!rama.Preparar(reportes, c)) {
      state.SkipWithError("the listing was not prepared");
      break;
    }
    filas = leer(db, c.SQL, c.Valores, state);
  }
  state.counters["filas"] = static_cast<double>(filas);
  if (filas >= 0 && filas != esperadas) state.SkipWithError("rows missing");
}

void porDeposito(benchmark::State& state, clsDB* db) { listado(state, db, true, kItems * kDepositos); }
void sumado(benchmark::State& state, clsDB* db) { listado(state, db, false, kItems); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const HogarDeBanco hogar;
  // The items dialog answers every item, in the shape being measured.
  PeticionDepositos::Instalar(
      [](clsDB&, const QString&, bool, const PeticionDepositos::Preparacion&, FiltroItems& f) {
        f = FiltroItems{};
        f.agruparPorDepositos = g_porDeposito;
        return true;
      });
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ListadoInventario", llenar);
    const auto veces = [](benchmark::internal::Benchmark* b, bool mariadb) { b->Iterations(mariadb ? 3 : 5); };
    bases.Registrar("BM_JoinDirectoInventario", joinDirecto, benchmark::kMillisecond, veces);
    bases.Registrar("BM_ListadoInventarioPorDeposito", porDeposito, benchmark::kMillisecond, veces);
    bases.Registrar("BM_ListadoInventarioSumado", sumado, benchmark::kMillisecond, veces);
    bases.Correr();
  }
  benchmark::Shutdown();
  PeticionDepositos::Instalar({});
  return 0;
}
