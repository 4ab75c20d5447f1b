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

#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "stock/InstantaneaInventario.h"
#include "support_mariadb.h"

namespace {

constexpr int kItems = 100000;
constexpr int kBloque = 100;
const char* const kDepositos[] = {"PRINCIPAL", "TIENDA", "ALMACEN2"};

void abortar(const char* paso, clsDB& db) {
  std::fprintf(stderr, "bench_Instantanea: %s failed: %s\n", paso, qPrintable(db.UltimoError().text()));
  std::abort();
}

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

// Rows of one table written a block at a time by a multi-row INSERT.
void insertarEnBloques(clsDB& db, const QString& cabecera, const QString& fila, int filas,
                       const std::function<QVariantList(int)>& valores) {
  for (int desde = 0; desde < filas; desde += kBloque) {
    const int n = std::min(kBloque, filas - desde);
    QString sql = cabecera;
    QVariantList v;
    for (int i = 0; i < n; ++i) {
      sql += (i ? QStringLiteral(", ") : QStringLiteral(" ")) + fila;
      v += valores(desde + i);
    }
    if (!db.EjecutarSQLParam(sql, nullptr, v)) abortar("filling the base", db);
  }
}

void llenar(clsDB& db) {
  EjecutorAccionesSQL e(db.Conexion(), UbicacionScripts::Carpeta());
  e.DatabaseEstaCreadaYEnBlanco = true;
  e.Desatendido = true;
  if (db.SintaxisSQL() == esSQL_MySQL) e.NombreDB = db.Conexion().databaseName();
  QString descripcion;
  if (!e.CrearBaseDeDatos(descripcion)) abortar("the schema scripts", db);
  if (!db.vBeginTrans()) abortar("the transaction", db);
  insertarEnBloques(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"), QStringLiteral("(?, ?)"),
                    kItems, [](int i) { return QVariantList{codigo(i), QStringLiteral("ARTICULO ") + codigo(i)}; });
  for (const char* d : kDepositos)
    insertarEnBloques(db,
                      QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad, "
                                     "EsUnidadPrincipal) VALUES"),
                      QStringLiteral("('DEF', ?, ?, 'UND', ?, 1)"), kItems, [d](int i) {
                        return QVariantList{QString::fromLatin1(d), codigo(i), 1 + i % 50};
                      });
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Cantidades")
                                                 : QStringLiteral("ANALYZE"));
}

struct BaseSQLite {
  QTemporaryDir dir;
  clsDB db;
  BaseSQLite() {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    if (!db.AbrirDB(false, true)) abortar("opening SQLite", db);
    db.EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    llenar(db);
  }
};

struct BaseMariaDB {
  BaseMariaDBBench servidor;
  clsDB db;
  bool abierta = false;
  BaseMariaDB() {
    abierta = servidor.Abrir(db);
    if (abierta) llenar(db);
  }
  ~BaseMariaDB() { db.Conexion(QSqlDatabase()); }
};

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
    BaseSQLite sqlite;
    BaseMariaDB mariadb;
    benchmark::RegisterBenchmark("BM_InsertSelectAMano/SQLite", insertSelectAMano, &sqlite.db)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(8);
    benchmark::RegisterBenchmark("BM_Instantanea/SQLite", instantanea, &sqlite.db)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(8);
    if (mariadb.abierta) {
      benchmark::RegisterBenchmark("BM_InsertSelectAMano/MariaDB", insertSelectAMano, &mariadb.db)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(4);
      benchmark::RegisterBenchmark("BM_Instantanea/MariaDB", instantanea, &mariadb.db)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(4);
    } else {
      std::fprintf(stderr, "bench_Instantanea: MariaDB skipped: %s\n", qPrintable(mariadb.servidor.motivo()));
    }
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
