// Backing up and restoring a large database, against the tools an
// administrator would use by hand, in the same run:
//   MariaDB: "mariadb-dump --single-transaction | zip" and "mariadb < dump";
//   SQLite: the online backup API into a file, then "zip" (and "unzip",
//   then the backup API back into the database).
// The database is made by the fixture: --mb=N megabytes of rows (default
// 20; the figures to compare are those of --mb=500). The program's backups
// run at the deflate level of the argument (6 is zip's own default, 1 the
// program's).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>

#include "BaseDePruebas.h"
#include "CadenaConexion.h"
#include "RespaldoSQLite.h"
#include "clsDB.h"
#include "clsManejadorRespaldo.h"
#include "support_mariadb.h"

namespace {

// Read by llenar() at 1,000 rows a megabyte, so 20 means 20,000 rows; main() sets it before
// anything is built.
int megabytes = 20;
// Borrowed from main(), where the directory lives on the stack; ruta() dereferences it, so it has
// to be set before preparar() runs.
QTemporaryDir* carpeta = nullptr;

QString ruta(const QString& nombre) { return carpeta->filePath(nombre); }

// Rows of about 1 KB that compress like a shop's data: codes, amounts and
// descriptions from a small vocabulary.
void llenar(QSqlDatabase db, bool mariadb) {
  QSqlQuery q(db);
  q.exec(QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL DEFAULT 0, "
                        "ValorTexto TEXT NULL, ValorLargo INT NOT NULL DEFAULT 0)"));
  q.exec(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('DBVERSION', 1, 120)"));
  q.exec(QStringLiteral("CREATE TABLE Movimientos (Id INT NOT NULL PRIMARY KEY, Codigo VARCHAR(20) NOT NULL, "
                        "Monto DECIMAL(19,4) NOT NULL, Detalle VARCHAR(2000) NOT NULL)"));
  // The bounded(14) below indexes this list, so the two have to change together.
  static const char* palabras[] = {"venta",   "caja",   "tienda", "cliente", "factura", "descuento", "devolucion",
                                   "almacen", "tarjeta", "efectivo", "credito", "pedido",  "proveedor", "articulo"};
  // The fixed seed gives both engines the same rows, in later runs too, which keeps sizes and
  // times comparable.
  QRandomGenerator g(20261228);
  const int filas = megabytes * 1000;
  // At about 1 KB a row, a statement stays near half a megabyte; on MariaDB, max_allowed_packet
  // limits how far this can grow.
  const int porSentencia = 500;
  // One transaction for the whole load spares a commit for each INSERT.
  db.transaction();
  int id = 0;
  while (id < filas) {
    QString sql = QStringLiteral("INSERT INTO Movimientos (Id, Codigo, Monto, Detalle) VALUES ");
    for (int k = 0; k < porSentencia && id < filas; ++k, ++id) {
      QString detalle;
      // Stops at the first piece that reaches 1,000 characters. The longest piece, "devolucion
      // 99999 ", has 17, so the text ends at 1,016 at most, well inside the VARCHAR(2000).
      while (detalle.size() < 1000)
        detalle += QLatin1String(palabras[g.bounded(14)]) + u' ' + QString::number(g.bounded(100000)) + u' ';
      if (k) sql += u',';
      // The fraction is padded to four digits, so 12 and 7 give 12.0007 and not 12.7. The text can
      // be quoted without escaping because it holds just letters, digits and spaces.
      sql += QStringLiteral("(%1,'IT%2',%3.%4,'%5')")
                 .arg(id)
                 .arg(g.bounded(50000))
                 .arg(g.bounded(100000))
                 .arg(g.bounded(10000), 4, 10, QLatin1Char('0'))
                 .arg(detalle);
    }
    if (!q.exec(sql)) {
      std::fprintf(stderr, "fixture: %s\n", q.lastError().text().toUtf8().constData());
      break;
    }
  }
  db.commit();
  (void)mariadb;
}

// Runs one program to its end, with its standard input and output optionally tied to files, so
// that the data does not pass through this process. True needs both a normal exit and code 0.
bool correr(const QString& programa, const QStringList& args, const QString& entrada = QString(),
            const QString& salida = QString()) {
  QProcess p;
  if (!entrada.isEmpty()) p.setStandardInputFile(entrada);
  if (!salida.isEmpty()) p.setStandardOutputFile(salida);
  p.start(programa, args);
  if (!p.waitForStarted()) return false;
  // Waits without a limit; the default of 30 seconds could run out during a large dump or restore.
  p.waitForFinished(-1);
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// --- The two databases, made once.

struct Fixture {
  // Members are destroyed in reverse order, mariadb before servidor; the empty connection is
  // handed over here ahead of both.
  ~Fixture() { mariadb.Conexion(QSqlDatabase()); }
  std::unique_ptr<BaseDePruebas> sqlite;
  BaseMariaDBBench servidor;
  clsDB mariadb;
  bool hayMariaDB = false;
  // An empty cadenaSQLite tells the SQLite benchmarks that the database could not be opened;
  // hayMariaDB plays that part for the server.
  QString cadenaSQLite, cadenaMariaDB, catalogo, opciones;
  double mbSQLite = 0, mbMariaDB = 0;
};
// Made by preparar() and deleted at the end of main(), while the application object and the
// temporary directory still exist.
Fixture* fx = nullptr;

// Data plus indexes of the connection's current database, in units of 1,000,000 bytes. The server
// answers from its statistics, and a NULL sum counts as 0.
double tamanoMariaDB(const QSqlDatabase& db) {
  QSqlQuery q(db);
  q.exec(QStringLiteral("SELECT SUM(DATA_LENGTH + INDEX_LENGTH) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
  return q.next() ? q.value(0).toDouble() / 1e6 : 0;
}

void preparar() {
  fx = new Fixture;
  fx->sqlite = std::make_unique<BaseDePruebas>(MotorPrueba::SQLite);
  if (fx->sqlite->abrir()) {
    llenar(fx->sqlite->db(), false);
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
    c.establecer(QStringLiteral("Data Source"), fx->sqlite->db().databaseName());
    fx->cadenaSQLite = c.texto();
    fx->mbSQLite = QFileInfo(fx->sqlite->db().databaseName()).size() / 1e6;
  }
  // SQLite has been dealt with by now, so a server that does not open costs just the MariaDB half
  // of the run.
  fx->hayMariaDB = fx->servidor.Abrir(fx->mariadb);
  if (!fx->hayMariaDB) {
    std::fprintf(stderr, "bench_Respaldos: MariaDB skipped: %s\n", qPrintable(fx->servidor.motivo()));
    return;
  }
  const QSqlDatabase db = fx->mariadb.Conexion();
  llenar(db, true);
  fx->catalogo = db.databaseName();
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  c.establecer(QStringLiteral("Socket"), fx->servidor.Socket());
  c.establecer(QStringLiteral("User ID"), fx->servidor.Usuario());
  c.establecer(QStringLiteral("Database"), fx->catalogo);
  fx->cadenaMariaDB = c.texto();
  // Refreshes the statistics that tamanoMariaDB() reads next; after a bulk load they can lag
  // behind the rows.
  QSqlQuery(db).exec(QStringLiteral("ANALYZE TABLE Movimientos"));
  fx->mbMariaDB = tamanoMariaDB(db);
  fx->opciones = ruta(QStringLiteral("cliente.cnf"));
  QFile f(fx->opciones);
  f.open(QIODevice::WriteOnly);
  // Narrowed to the owner before anything is written; the client tools ignore an options file that
  // everyone can write to.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  f.write(QStringLiteral("[client]\nuser=%1\nsocket=%2\n").arg(fx->servidor.Usuario(), fx->servidor.Socket()).toUtf8());
}

// Each benchmark that needs one builds its own before the timed loop. MariaDB passes its database
// name as the catalogue, SQLite an empty one.
std::unique_ptr<clsManejadorRespaldo> manejador(const QString& cadena, const QString& catalogo) {
  auto m = std::make_unique<clsManejadorRespaldo>();
  m->DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
  m->SetPermisos(true, true);
  m->SetCadenaConexion(cadena, catalogo);
  return m;
}

// Called after the loop, so MB_zip is the size of the archive the last pass left; a missing file
// reads as 0.
void informar(benchmark::State& estado, double mb, const QString& archivo) {
  estado.counters["MB_base"] = mb;
  estado.counters["MB_zip"] = QFileInfo(archivo).size() / 1e6;
}

// --- MariaDB.

void BM_MariaDB_Respaldo_Velmora(benchmark::State& estado) {
  if (!fx->hayMariaDB) return estado.SkipWithError("no MariaDB server");
  auto m = manejador(fx->cadenaMariaDB, fx->catalogo);
  m->NivelCompresion(int(estado.range(0)));
  // The restore benchmark reads this same path, so the archive left here is its input.
  const QString zip = ruta(QStringLiteral("velmora_mariadb.zip"));
  for (auto _ : estado) {
    QFile::remove(zip);
    if (!m->Respaldar(zip)) estado.SkipWithError(m->UltimoError().toUtf8().constData());
  }
  informar(estado, fx->mbMariaDB, zip);
}

void BM_MariaDB_Respaldo_DumpZip(benchmark::State& estado) {
  if (!fx->hayMariaDB) return estado.SkipWithError("no MariaDB server");
  const QString zip = ruta(QStringLiteral("base_mariadb.zip"));
  for (auto _ : estado) {
    // zip updates an archive that is already there, so the old one has to go for each pass to
    // write a whole new one.
    QFile::remove(zip);
    // The pipe needs a shell, as correr() starts a single program. The three-argument arg() fills
    // the places in one pass, so a "%1" inside a path is not taken for another placeholder.
    if (!correr(QStringLiteral("sh"), {QStringLiteral("-c"),
                                       QStringLiteral("mariadb-dump --defaults-extra-file='%1' --single-transaction --quick "
                                                      "--hex-blob '%2' | zip -q '%3' -")
                                           .arg(fx->opciones, fx->catalogo, zip)}))
      estado.SkipWithError("mariadb-dump | zip failed");
  }
  informar(estado, fx->mbMariaDB, zip);
}

void BM_MariaDB_Restauracion_Velmora(benchmark::State& estado) {
  if (!fx->hayMariaDB) return estado.SkipWithError("no MariaDB server");
  auto m = manejador(fx->cadenaMariaDB, fx->catalogo);
  // Needs the backup benchmark to have run first: with a filter that picks the restore alone,
  // there is no archive at this path.
  const QString zip = ruta(QStringLiteral("velmora_mariadb.zip"));
  const bool copiaPrevia = estado.range(0) != 0;
  for (auto _ : estado)
    if (!m->Restaurar(zip, copiaPrevia)) estado.SkipWithError(m->UltimoError().toUtf8().constData());
  estado.SetLabel(copiaPrevia ? "with the safety copy first" : "restore alone");
}

void BM_MariaDB_Restauracion_Cliente(benchmark::State& estado) {
  if (!fx->hayMariaDB) return estado.SkipWithError("no MariaDB server");
  const QString volcado = ruta(QStringLiteral("volcado.sql"));
  // Written before the loop, so the dump is not part of the measured time. Naming the database
  // without --databases leaves CREATE DATABASE and USE out of the dump, which lets it be loaded
  // into a database of another name.
  correr(QStringLiteral("mariadb-dump"),
         {QStringLiteral("--defaults-extra-file=") + fx->opciones, QStringLiteral("--single-transaction"),
          QStringLiteral("--quick"), QStringLiteral("--hex-blob"), fx->catalogo},
         QString(), volcado);
  for (auto _ : estado) {
    // Dropping and creating the target is kept off the clock. Each pass loads into an empty
    // database, and the fixture's own tables are left alone.
    estado.PauseTiming();
    QSqlQuery q(fx->mariadb.Conexion());
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS bench_restaurada"));
    q.exec(QStringLiteral("CREATE DATABASE bench_restaurada"));
    estado.ResumeTiming();
    if (!correr(QStringLiteral("mariadb"), {QStringLiteral("--defaults-extra-file=") + fx->opciones, QStringLiteral("bench_restaurada")},
                volcado))
      estado.SkipWithError("mariadb < dump failed");
  }
  QSqlQuery(fx->mariadb.Conexion()).exec(QStringLiteral("DROP DATABASE IF EXISTS bench_restaurada"));
  QFile::remove(volcado);
}

// --- SQLite.

void BM_SQLite_Respaldo_Velmora(benchmark::State& estado) {
  if (fx->cadenaSQLite.isEmpty()) return estado.SkipWithError("no SQLite database");
  auto m = manejador(fx->cadenaSQLite, QString());
  m->NivelCompresion(int(estado.range(0)));
  const QString zip = ruta(QStringLiteral("velmora_sqlite.zip"));
  for (auto _ : estado) {
    QFile::remove(zip);
    if (!m->Respaldar(zip)) estado.SkipWithError(m->UltimoError().toUtf8().constData());
  }
  informar(estado, fx->mbSQLite, zip);
}

void BM_SQLite_Respaldo_CopiaZip(benchmark::State& estado) {
  if (fx->cadenaSQLite.isEmpty()) return estado.SkipWithError("no SQLite database");
  const QString copia = ruta(QStringLiteral("copia.db"));
  const QString zip = ruta(QStringLiteral("base_sqlite.zip"));
  for (auto _ : estado) {
    QFile::remove(zip);
    // Both steps are timed, and zip is not started if the copy fails. -j drops the folder, so the
    // entry is plain copia.db, the name the unzip benchmark looks for.
    if (!RespaldoSQLite::Copiar(fx->sqlite->db().databaseName(), copia) ||
        !correr(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), zip, copia}))
      estado.SkipWithError("backup API + zip failed");
  }
  informar(estado, fx->mbSQLite, zip);
}

void BM_SQLite_Restauracion_Velmora(benchmark::State& estado) {
  if (fx->cadenaSQLite.isEmpty()) return estado.SkipWithError("no SQLite database");
  auto m = manejador(fx->cadenaSQLite, QString());
  const QString zip = ruta(QStringLiteral("velmora_sqlite.zip"));
  const bool copiaPrevia = estado.range(0) != 0;
  for (auto _ : estado)
    if (!m->Restaurar(zip, copiaPrevia)) estado.SkipWithError(m->UltimoError().toUtf8().constData());
  estado.SetLabel(copiaPrevia ? "with the safety copy first" : "restore alone");
}

void BM_SQLite_Restauracion_UnzipCopia(benchmark::State& estado) {
  if (fx->cadenaSQLite.isEmpty()) return estado.SkipWithError("no SQLite database");
  const QString zip = ruta(QStringLiteral("base_sqlite.zip"));
  const QString sale = ruta(QStringLiteral("extraida"));
  for (auto _ : estado) {
    QDir(sale).removeRecursively();
    // -o stops unzip from asking before it overwrites, a question correr() would wait on without
    // limit.
    if (!correr(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), zip, QStringLiteral("-d"), sale}) ||
        !RespaldoSQLite::Reemplazar(sale + QStringLiteral("/copia.db"), fx->sqlite->db().databaseName()))
      estado.SkipWithError("unzip + backup API failed");
  }
}

}  // namespace

// Benchmarks run in the order they are registered, so level 1 comes last and leaves the archive
// the restore reads. Real time is used because the server and the child tools work outside this
// process, and its own CPU time would not show that.
BENCHMARK(BM_MariaDB_Respaldo_Velmora)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MariaDB_Respaldo_DumpZip)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MariaDB_Restauracion_Velmora)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MariaDB_Restauracion_Cliente)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SQLite_Respaldo_Velmora)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SQLite_Respaldo_CopiaZip)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SQLite_Restauracion_Velmora)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
// Has to stay after BM_SQLite_Respaldo_CopiaZip, which makes the base_sqlite.zip extracted here.
BENCHMARK(BM_SQLite_Restauracion_UnzipCopia)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // For "--mb=500" the number starts at the sixth character; text that is no number, or a value
  // below 1, becomes 1.
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--mb=", 5) == 0) megabytes = std::max(1, std::atoi(argv[i] + 5));
  QTemporaryDir dir(CarpetaRapida() + QStringLiteral("/velmora-bench-respaldos-XXXXXX"));
  carpeta = &dir;
  // Set before preparar(), so code that reads the variable gets a folder that goes away with the
  // temporary directory.
  qputenv("VELMORA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
  QElapsedTimer t;
  t.start();
  preparar();
  std::fprintf(stderr, "fixture: %d MB of rows (SQLite file %.0f MB, MariaDB tables %.0f MB) in %.1f s\n", megabytes,
               fx->mbSQLite, fx->mbMariaDB, t.elapsed() / 1000.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete fx;
  return 0;
}
