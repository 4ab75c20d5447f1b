// The daily stock snapshot of an inventory of 300,000 on-hand rows (100,000
// items in three warehouses) against one hand-written INSERT ... SELECT of
// the same rows under a header written by hand, in one transaction each,
// through the same database object, on SQLite and on MariaDB. Each run
// writes a new day; the rows it wrote are removed outside the timing. The
// database comes from the shipped scripts; the disk's flush is off on
// SQLite, the same for both. Goal: the snapshot within 1.3 times the bare
// statement on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "clsDB.h"
#include "stock/InstantaneaInventario.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kItems = 100000;
const char* const kDepositos[] = {"PRINCIPAL", "TIENDA", "ALMACEN2"};

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) abortar("the transaction", db);
  BancoDosMotores::InsertarEnBloques(
      db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
      QStringLiteral("(?, ?)"), kItems, [](int i) {
        return QVariantList{codigo(i), QStringLiteral("ARTICULO ") + codigo(i)};
      });
  for (const char* d : kDepositos)
    BancoDosMotores::InsertarEnBloques(
        db,
        QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, "
                       "idUnidad, Cantidad, "
                       "EsUnidadPrincipal) VALUES"),
        QStringLiteral("('DEF', ?, ?, 'UND', ?, 1)"), kItems, [d](int i) {
          return QVariantList{QString::fromLatin1(d), codigo(i), 1 + i % 50};
        });
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Cantidades")
                                                 : QStringLiteral("ANALYZE"));
}

// The rows a run wrote go, outside the timing, so each run writes into the
// same tables.
void limpiar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM InstantaneasInventario_Detalle")) ||
      !db.EjecutarSQL(QStringLiteral("DELETE FROM InstantaneasInventario")))
    abortar("clearing", db);
}

void insertSelectAMano(benchmark::State& state, clsDB* db) {
  // The size-pattern cells travel with each row.
  QString celdas;
  for (int i = 1; i <= 36; ++i) celdas += QStringLiteral(", C%1").arg(i, 2, 10, QLatin1Char('0'));
  QDate dia(2025, 1, 1);
  for (auto _ : state) {
    dia = dia.addDays(1);
    if (!db->vBeginTrans() ||
        !db->EjecutarSQLParam(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv) VALUES (?, 'DEF')"),
                              nullptr, {QVariant(dia)}))
      abortar("the header", *db);
    const qint64 codigo = db->UltimoIdInsertado();
    qint32 n = 0;
    if (!db->EjecutarSQLParam(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, "
                                             "idUnidad, ItemCapaCodigo, Cantidad") +
                                  celdas + QStringLiteral(") SELECT ?, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                                                          "Cantidad") +
                                  celdas + QStringLiteral(" FROM Cantidades WHERE Inv = 'DEF'"),
                              &n, {QVariant(codigo)}) ||
        !db->vCommitTrans())
      abortar("the rows", *db);
    if (n != 3 * kItems) {
      state.SkipWithError("rows missing");
      break;
    }
    state.PauseTiming();
    limpiar(*db);
    state.ResumeTiming();
  }
}

void instantanea(benchmark::State& state, clsDB* db) {
  QDate dia(2025, 1, 1);
  for (auto _ : state) {
    dia = dia.addDays(1);
    qint32 codigo = 0;
    if (InstantaneaInventario(*db).Tomar(QStringLiteral("DEF"), dia, QDateTime(dia, QTime(8, 0)), 1, false,
                                          &codigo) != InstantaneaInventario::Resultado::Tomada) {
      state.SkipWithError("snapshot not taken");
      break;
    }
    state.PauseTiming();
    limpiar(*db);
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_Instantanea", llenar);
    bases.Registrar("BM_InsertSelectAMano", insertSelectAMano, benchmark::kMillisecond,
                    [](benchmark::internal::Benchmark* b, bool mariadb) { b->Iterations(mariadb ? 4 : 8); });
    bases.Registrar("BM_Instantanea", instantanea, benchmark::kMillisecond,
                    [](benchmark::internal::Benchmark* b, bool mariadb) { b->Iterations(mariadb ? 4 : 8); });
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
