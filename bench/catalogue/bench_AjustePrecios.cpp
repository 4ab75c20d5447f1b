// A percentage adjustment of 100,000 stored prices (two tax classes, some
// exempt) through the bulk adjustment, which reads the rows, computes each
// price in money arithmetic and writes each row keyed with its old-value
// check, against one set UPDATE of the same rows by the same factor, on
// SQLite and on MariaDB. Both run in one transaction; the disk's flush is
// switched off for both on SQLite. Goal: the adjustment within five times
// the set UPDATE.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "precios/AjustePrecios.h"
#include "support_mariadb.h"
#include "InsercionEnBloque.h"

namespace {

// Times two ways of raising the same stored prices and reports them side by side. Each base is
// opened and filled once with llenar, then serves both benchmark functions, which take a bare
// pointer to its clsDB. The functions therefore share state: runs go in order of registration, and
// each starts from the prices the one before left. The permission service must be installed before
// the runs, and the bases must outlive them.
constexpr int kFilas = 100000;
// Rows a multi-row INSERT writes at once while the base is filled.
constexpr int kBloque = 100;

// Grants every permission and returns a fixed time, the same instant updateDeConjunto binds to
// FechaAjuste, so neither a user's rights nor the clock enters the measurement.
class SeguridadAjuste : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* = nullptr) override {
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2024, 1, 15), QTime(10, 30)); }
};

void abortar(const char* paso, clsDB& db) {
  std::fprintf(stderr, "bench_AjustePrecios: %s failed: %s\n", paso, qPrintable(db.UltimoError().text()));
  std::abort();
}

// The statement's own text serves as the step's name, so a refused statement is printed whole
// before the program ends. The text is read as Latin-1.
void sql(clsDB& db, const char* texto) {
  if (!db.EjecutarSQL(QString::fromLatin1(texto))) abortar(texto, db);
}

using InsercionEnBloque = InsercionEnBloqueDe<kBloque>;

// The tables the adjustment reads and writes, in the columns it uses, with
// 100,000 items of one principal unit, a cost each and one price each.
void llenar(clsDB& db) {
  for (const char* s : {
           "CREATE TABLE Items (idItem VARCHAR(20) PRIMARY KEY, idMarca VARCHAR(12) NOT NULL DEFAULT 'DEF', "
           "idDepartamento VARCHAR(12) NOT NULL DEFAULT 'DEF', ClaseI INTEGER NOT NULL DEFAULT 0)",
           "CREATE TABLE ItemsUnidades (idItem VARCHAR(20), idUnidad VARCHAR(12), EsPrincipal SMALLINT NOT NULL "
           "DEFAULT 0, PRIMARY KEY (idItem, idUnidad))",
           "CREATE TABLE ItemsUnidadesInvCapas (Inv VARCHAR(12), idItem VARCHAR(20), idUnidad VARCHAR(12), "
           "ItemCapaCodigo VARCHAR(20) NOT NULL DEFAULT 'DEF', CostoActual DECIMAL(19,4) NOT NULL DEFAULT 0, "
           "PRIMARY KEY (Inv, idItem, idUnidad, ItemCapaCodigo))",
           "CREATE TABLE Precios (Inv VARCHAR(12), idLista VARCHAR(12), idItem VARCHAR(20), idUnidad VARCHAR(12), "
           "ItemCapaCodigo VARCHAR(20) NOT NULL DEFAULT 'DEF', Precio DECIMAL(19,4) NOT NULL DEFAULT 0, "
           "PrecioAnterior DECIMAL(19,4) NOT NULL DEFAULT 0, FechaAjuste DATETIME, Exento SMALLINT NOT NULL "
           "DEFAULT 0, PRIMARY KEY (Inv, idLista, idItem, idUnidad, ItemCapaCodigo))",
           "CREATE INDEX IX_Precios_Item ON Precios (idItem, idUnidad)",
           "CREATE TABLE Impuestos (IndiceClase INT NOT NULL, Activo INT NOT NULL, Alicuota DECIMAL(19,8))",
           "INSERT INTO Impuestos VALUES (0, 1, 0.16)", "INSERT INTO Impuestos VALUES (1, 1, 0.08)"})
    sql(db, s);
  // The transaction opens after the tables exist because MariaDB commits implicitly at each
  // CREATE, which would end it early.
  if (!db.vBeginTrans()) abortar("the transaction", db);
  {
    // The inner block makes each inserter's destructor write its last partial batch before the
    // commit below. With 100,000 rows in batches of 100 nothing is left over, but a row count that
    // is not a multiple of 100 would depend on it.
    InsercionEnBloque item(db, QStringLiteral("INSERT INTO Items (idItem, ClaseI) VALUES"), QStringLiteral("(?, ?)"));
    InsercionEnBloque unidad(db, QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES"),
                             QStringLiteral("(?, 'UND', 1)"));
    InsercionEnBloque capa(db,
                           QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, "
                                          "CostoActual) VALUES"),
                           QStringLiteral("('DEF', ?, 'UND', 'DEF', 40)"));
    InsercionEnBloque precio(
        db, QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio, Exento) VALUES"),
        QStringLiteral("('DEF', 'DETAL', ?, 'UND', ?, ?)"));
    for (int i = 1; i <= kFilas; ++i) {
      const QString c = QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0'));
      item.agregar({c, i % 2});
      unidad.agregar({c});
      capa.agregar({c});
      // Prices run from 100 to 149 and every tenth item is exempt: i = 10 gives IT000010, price
      // 110, exempt. Exempt items have an even i, so they all fall in class 0, the 16% one.
      precio.agregar({c, 100 + i % 50, i % 10 == 0 ? 1 : 0});
    }
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
}

// Members are destroyed in reverse order, so db goes before the temporary folder that holds its
// file.
struct BaseSQLite {
  QTemporaryDir dir;
  clsDB db;
  BaseSQLite() {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    if (!db.AbrirDB(false, true)) abortar("opening SQLite", db);
    sql(db, "PRAGMA synchronous = OFF");
    sql(db, "PRAGMA journal_mode = MEMORY");
    llenar(db);
  }
};

struct BaseMariaDB {
  BaseMariaDBBench servidor;
  clsDB db;
  bool abierta = false;
  BaseMariaDB() {
    // When the server does not open, nothing is filled and abierta stays false; main then
    // registers no MariaDB run and prints the reason.
    abierta = servidor.Abrir(db);
    if (abierta) llenar(db);
  }
  // The destructor's body runs before the members go, so db receives an empty connection while
  // servidor still exists.
  ~BaseMariaDB() { db.Conexion(QSqlDatabase()); }
};

void ajustePorcentaje(benchmark::State& state, clsDB* db) {
  FiltroAjustePrecios f;
  f.inventario = QStringLiteral("DEF");
  ParametrosAjustePrecios p;
  p.tipo = TipoAjustePrecio::Porcentaje;
  // Ten percent, the counterpart of the factor 1.1 in updateDeConjunto; change both together.
  p.monto = Monto(10);
  AjustePrecios ajuste(*db);
  for (auto _ : state) {
    const ResultadoAjustePrecios r = ajuste.Aplicar(f, p);
    // Any count other than all the rows voids the run, since a partial adjustment would look fast.
    // SkipWithError does not leave the loop by itself, hence the break.
    if (r.estado != ResultadoAjustePrecios::Estado::Ajustado || r.escritas != kFilas) {
      state.SkipWithError("not adjusted");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void updateDeConjunto(benchmark::State& state, clsDB* db) {
  QSqlDatabase c = db->Conexion();
  for (auto _ : state) {
    c.transaction();
    QSqlQuery q(c);
    // PrecioAnterior is set first because MariaDB evaluates the assignments from left to right and
    // would otherwise store the new price in it. Passes compound: 100 becomes 110, then 121.
    q.prepare(QStringLiteral(
        "UPDATE Precios SET PrecioAnterior = Precio, Precio = ROUND(Precio * 1.1, 4), FechaAjuste = ? "
        "WHERE Inv = 'DEF' AND ItemCapaCodigo = 'DEF' AND idUnidad IN (SELECT U.idUnidad FROM ItemsUnidades U "
        "WHERE U.idItem = Precios.idItem AND U.EsPrincipal = 1)"));
    q.addBindValue(QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
    const bool ok = q.exec() && q.numRowsAffected() == kFilas;
    // The commit comes before the result is looked at, so the break never leaves the transaction
    // open.
    c.commit();
    if (!ok) {
      state.SkipWithError("not updated");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<SeguridadAjuste>());
  {
    BaseSQLite sqlite;
    BaseMariaDB mariadb;
    auto registrar = [](const char* nombre, auto funcion, clsDB* db) {
      // Five fixed iterations limit how far the prices compound. Real time is used because the
      // MariaDB server's work is not in this process's CPU time.
      benchmark::RegisterBenchmark(nombre, funcion, db)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
    };
    registrar("BM_AjustePorcentaje/SQLite", ajustePorcentaje, &sqlite.db);
    registrar("BM_AjustePorcentaje_UpdateDeConjunto/SQLite", updateDeConjunto, &sqlite.db);
    if (mariadb.abierta) {
      registrar("BM_AjustePorcentaje/MariaDB", ajustePorcentaje, &mariadb.db);
      registrar("BM_AjustePorcentaje_UpdateDeConjunto/MariaDB", updateDeConjunto, &mariadb.db);
    } else {
      std::fprintf(stderr, "bench_AjustePrecios: MariaDB skipped: %s\n", qPrintable(mariadb.servidor.motivo()));
    }
    // Runs inside the block, while the clsDB objects behind the registered pointers are still
    // alive.
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  RegistroServicios::Retirar<ServiciosSeguridad>();
  return 0;
}
