// The system adjustments of one document: a sale of many lines that break
// boxes writes two ledger rows per line under one header. Writing them
// through the document's one adjustment object (the server's time read
// once, each statement prepared once) against the baseline of a fresh
// object for every row (the time read and the statements prepared again
// each time), both writing the same row under the same header through the
// same database object, on SQLite and on MariaDB. The database comes from
// the shipped scripts; the disk's flush is off on SQLite, the same for
// both. Goal: the document's rows faster than the fresh ones on each
// engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "EjecutorAccionesSQL.h"
#include "ServiciosCompania.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "stock/AjustesSistema.h"
#include "support_mariadb.h"

namespace {

void abortar(const char* paso, clsDB& db) {
  std::fprintf(stderr, "bench_AjustesSistema: %s failed: %s\n", paso, qPrintable(db.UltimoError().text()));
  std::abort();
}

void llenar(clsDB& db) {
  EjecutorAccionesSQL e(db.Conexion(), UbicacionScripts::Carpeta());
  e.DatabaseEstaCreadaYEnBlanco = true;
  e.Desatendido = true;
  if (db.SintaxisSQL() == esSQL_MySQL) e.NombreDB = db.Conexion().databaseName();
  QString descripcion;
  if (!e.CrearBaseDeDatos(descripcion)) abortar("the schema scripts", db);
  if (!db.EjecutarSQL(QStringLiteral(
          "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', "
          "'CAJA', 'Cj.')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO A')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) "
                                     "VALUES ('A', 'CAJA', 1, 12)")))
    abortar("the item", db);
}

ContextoAjusteSistema contexto() {
  ContextoAjusteSistema c;
  c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
  c.Usuario = QStringLiteral("CAJERO");
  c.LoteAbierto = [](const QString&, const QString&) { return 0; };
  return c;
}

AjusteSistema fila() {
  AjusteSistema a;
  a.idItem = QStringLiteral("A");
  a.Deposito = QStringLiteral("PRINCIPAL");
  a.Cantidad = Monto(3);
  a.Presentacion = QStringLiteral("CAJA");
  a.Diferencia = Monto(1);
  a.Costo = Monto(10);
  a.Tipo = AjusteSistema::kDescompuestas;
  return a;
}

// The rows of each run are undone, so every run writes into the same table.
struct Documento {
  clsDB& db;
  explicit Documento(clsDB& d) : db(d) {
    if (!db.vBeginTrans()) abortar("the transaction", db);
  }
  ~Documento() { db.vRollBackTrans(); }
};

void filasDelDocumento(benchmark::State& state, clsDB* db) {
  Documento d(*db);
  AjustesSistema ajustes(*db, contexto());
  qint32 idAjuste = 0;
  for (auto _ : state) {
    AjusteSistema a = fila();
    if (!ajustes.InsertarAjusteSistema(a, idAjuste)) {
      state.SkipWithError("no row");
      break;
    }
  }
}

void filasSueltas(benchmark::State& state, clsDB* db) {
  Documento d(*db);
  qint32 idAjuste = 0;
  for (auto _ : state) {
    AjustesSistema ajustes(*db, contexto());
    AjusteSistema a = fila();
    if (!ajustes.InsertarAjusteSistema(a, idAjuste)) {
      state.SkipWithError("no row");
      break;
    }
  }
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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BaseSQLite sqlite;
    BaseMariaDB mariadb;
    benchmark::RegisterBenchmark("BM_AjusteFilasSueltas/SQLite", filasSueltas, &sqlite.db)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AjusteFilasDelDocumento/SQLite", filasDelDocumento, &sqlite.db)
        ->Unit(benchmark::kMicrosecond);
    if (mariadb.abierta) {
      benchmark::RegisterBenchmark("BM_AjusteFilasSueltas/MariaDB", filasSueltas, &mariadb.db)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark("BM_AjusteFilasDelDocumento/MariaDB", filasDelDocumento, &mariadb.db)
          ->Unit(benchmark::kMicrosecond);
    } else {
      std::fprintf(stderr, "bench_AjustesSistema: MariaDB skipped: %s\n", qPrintable(mariadb.servidor.motivo()));
    }
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
