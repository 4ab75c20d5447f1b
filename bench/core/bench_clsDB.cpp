// The database object against plain QtSql on the embedded engine: posting a
// document inserts its lines in one transaction, and every search and
// report walks a result set, so neither may cost much over the driver.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"

namespace {

constexpr int kFilas = 10000;

struct Base {
  QTemporaryDir dir;
  QString archivo = dir.filePath(QStringLiteral("bench.db"));
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();

  Base() {
    db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + archivo);
    db->AbrirDB(false, true);
    db->EjecutarSQL(QStringLiteral("CREATE TABLE Lineas (id INTEGER PRIMARY KEY, Codigo VARCHAR(20), "
                                   "Cantidad DECIMAL(19,4), Nota VARCHAR(60))"));
  }
  void vaciar() { db->EjecutarSQL(QStringLiteral("DELETE FROM Lineas")); }
  void llenar() {
    db->vBeginTrans();
    auto s = db->Preparar(QStringLiteral("INSERT INTO Lineas (Codigo, Cantidad, Nota) VALUES (?, ?, ?)"));
    for (int i = 0; i < kFilas; ++i) s->Ejecutar({QStringLiteral("C%1").arg(i), QStringLiteral("%1.5").arg(i), QStringLiteral("nota")});
    db->vCommitTrans();
  }
};

void BM_Insertar_EjecutarSQL(benchmark::State& state) {
  Base b;
  for (auto _ : state) {
    b.db->vBeginTrans();
    for (int i = 0; i < kFilas; ++i)
      b.db->EjecutarSQL(QStringLiteral("INSERT INTO Lineas (Codigo, Cantidad, Nota) VALUES ('C%1', %1.5, 'nota')").arg(i));
    b.db->vCommitTrans();
    state.PauseTiming();
    b.vaciar();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insertar_EjecutarSQL)->Unit(benchmark::kMillisecond);

void BM_Insertar_Preparada(benchmark::State& state) {
  Base b;
  for (auto _ : state) {
    b.db->vBeginTrans();
    auto s = b.db->Preparar(QStringLiteral("INSERT INTO Lineas (Codigo, Cantidad, Nota) VALUES (?, ?, ?)"));
    for (int i = 0; i < kFilas; ++i) s->Ejecutar({QStringLiteral("C%1").arg(i), QStringLiteral("%1.5").arg(i), QStringLiteral("nota")});
    b.db->vCommitTrans();
    state.PauseTiming();
    b.vaciar();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insertar_Preparada)->Unit(benchmark::kMillisecond);

void BM_Insertar_QtSql(benchmark::State& state) {
  Base b;
  QSqlDatabase db = b.db->Conexion();
  for (auto _ : state) {
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO Lineas (Codigo, Cantidad, Nota) VALUES (?, ?, ?)"));
    for (int i = 0; i < kFilas; ++i) {
      q.bindValue(0, QStringLiteral("C%1").arg(i));
      q.bindValue(1, QStringLiteral("%1.5").arg(i));
      q.bindValue(2, QStringLiteral("nota"));
      q.exec();
    }
    db.commit();
    state.PauseTiming();
    b.vaciar();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insertar_QtSql)->Unit(benchmark::kMillisecond);

// The same statement texts as BM_Insertar_EjecutarSQL, run straight on QtSql:
// the baseline for what the database object adds to a text statement.
void BM_Insertar_QtSqlTexto(benchmark::State& state) {
  Base b;
  QSqlDatabase db = b.db->Conexion();
  for (auto _ : state) {
    db.transaction();
    QSqlQuery q(db);
    for (int i = 0; i < kFilas; ++i)
      q.exec(QStringLiteral("INSERT INTO Lineas (Codigo, Cantidad, Nota) VALUES ('C%1', %1.5, 'nota')").arg(i));
    db.commit();
    state.PauseTiming();
    b.vaciar();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insertar_QtSqlTexto)->Unit(benchmark::kMillisecond);

// Both walks read the same three fields of every row, the recordset by name
// as every caller does, the query by position.
qint64 recorrerRecordset(clsDB& db) {
  clsRecordset rs;
  db.AbrirRs(rs, QStringLiteral("SELECT id, Codigo, Cantidad, Nota FROM Lineas"));
  qint64 suma = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    suma += rs.Largo(QStringLiteral("id"));
    benchmark::DoNotOptimize(rs.Texto(QStringLiteral("Codigo")));
    suma += rs.MontoCampo(QStringLiteral("Cantidad")).diezmilesimas();
  }
  return suma;
}

qint64 recorrerQSqlQuery(const QSqlDatabase& db) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.exec(QStringLiteral("SELECT id, Codigo, Cantidad, Nota FROM Lineas"));
  qint64 suma = 0;
  while (q.next()) {
    suma += q.value(0).toLongLong();
    benchmark::DoNotOptimize(q.value(1).toString());
    suma += Monto::desdeVariant(q.value(2)).value_or(Monto()).diezmilesimas();
  }
  return suma;
}

void BM_Recorrer_Recordset(benchmark::State& state) {
  Base b;
  b.llenar();
  for (auto _ : state) benchmark::DoNotOptimize(recorrerRecordset(*b.db));
}
BENCHMARK(BM_Recorrer_Recordset)->Unit(benchmark::kMillisecond);

void BM_Recorrer_QSqlQuery(benchmark::State& state) {
  Base b;
  b.llenar();
  QSqlDatabase db = b.db->Conexion();
  for (auto _ : state) benchmark::DoNotOptimize(recorrerQSqlQuery(db));
}
BENCHMARK(BM_Recorrer_QSqlQuery)->Unit(benchmark::kMillisecond);

// The two walks taken in turns on the same table, so that a busy machine
// weighs on both alike: "proporcion" is the recordset's time over the
// query's. Each turn is two walks of which only the second is timed: the
// first one inherits what the other kind left behind (the allocator sorting
// out the ten thousand rows a set has just freed), the second one runs as a
// walk of its kind always does.
void BM_Recorrer_Proporcion(benchmark::State& state) {
  Base b;
  b.llenar();
  QSqlDatabase db = b.db->Conexion();
  using Reloj = std::chrono::steady_clock;
  Reloj::duration rs{}, q{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(recorrerRecordset(*b.db));
    auto t0 = Reloj::now();
    benchmark::DoNotOptimize(recorrerRecordset(*b.db));
    rs += Reloj::now() - t0;
    benchmark::DoNotOptimize(recorrerQSqlQuery(db));
    t0 = Reloj::now();
    benchmark::DoNotOptimize(recorrerQSqlQuery(db));
    q += Reloj::now() - t0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["recordset_ms"] = std::chrono::duration<double, std::milli>(rs).count() / n;
  state.counters["qsqlquery_ms"] = std::chrono::duration<double, std::milli>(q).count() / n;
  state.counters["proporcion"] = static_cast<double>(rs.count()) / static_cast<double>(q.count());
}
BENCHMARK(BM_Recorrer_Proporcion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
