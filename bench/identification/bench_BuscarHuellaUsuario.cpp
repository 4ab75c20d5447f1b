// Finding whose code an identified finger carries among 2,000 users, each
// user's code sealed for him (the code sought is the last user's: every
// value is opened), against one SELECT of the same 2,000 rows walked and
// read, on each engine. The goal is at most three times the SELECT's time.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "huellas/AlmacenHuellas.h"
#include "nucleo/Core.h"
#include "seguridad/BioHuellas.h"
#include "support_mariadb.h"

namespace {

constexpr int kUsuarios = 2000;

// One installation key for both engines' rows.
QTemporaryDir& hogar() {
  static QTemporaryDir d;
  return d;
}

struct Base {
  QTemporaryDir dir;
  std::unique_ptr<BaseMariaDBBench> servidor;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();
  QString ultimoCodigo;
  QString motivo;  // why there is no database

  explicit Base(bool mariadb) {
    static int argc = 1;
    static char nombre[] = "bench_BuscarHuellaUsuario";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication app(argc, argv);
    // The installation key of its own.
    qputenv("VELMORA_HOME", hogar().path().toLocal8Bit());
    if (mariadb) {
      servidor = std::make_unique<BaseMariaDBBench>();
      if (!servidor->Abrir(*db)) {
        motivo = servidor->motivo();
        return;
      }
    } else {
      db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("bench.db")));
      db->AbrirDB(false, true);
    }
    db->EjecutarSQL(QStringLiteral("CREATE TABLE Usuarios (idUsuario VARCHAR(12) PRIMARY KEY, Descripcion "
                                   "VARCHAR(100), BioHuella VARCHAR(255))"));
    db->vBeginTrans();
    auto s = db->Preparar(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, BioHuella) VALUES (?, ?, ?)"));
    for (int i = 0; i < kUsuarios; ++i) {
      const QString id = QStringLiteral("U%1").arg(i, 5, 10, QChar(u'0'));
      ultimoCodigo = Core::NuevoGUID();
      s->Ejecutar({id, QStringLiteral("USUARIO ") + id, BioHuellas::CifrarHuella(id, ultimoCodigo)});
    }
    db->vCommitTrans();
  }
};

Base& base(bool mariadb) {
  static Base sqlite(false);
  static std::unique_ptr<Base> maria;
  if (!mariadb) return sqlite;
  if (!maria) maria = std::make_unique<Base>(true);
  return *maria;
}

// Argument 0: SQLite; 1: MariaDB.
void BM_SelectBioHuella(benchmark::State& state) {
  Base& b = base(state.range(0) == 1);
  if (!b.motivo.isEmpty()) {
    state.SkipWithError(b.motivo.toStdString().c_str());
    return;
  }
  for (auto _ : state) {
    clsRecordset rs;
    b.db->AbrirRs(rs, QStringLiteral("SELECT idUsuario, Descripcion, BioHuella FROM Usuarios WHERE BioHuella IS NOT NULL"),
                  {.soloAvance = true});
    qsizetype n = 0;
    for (; !rs.Eof(); rs.MoveNext())
      n += rs.Texto(QStringLiteral("idUsuario")).size() + rs.Texto(QStringLiteral("BioHuella")).size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SelectBioHuella)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuscarCodigoEntreUsuarios(benchmark::State& state) {
  Base& b = base(state.range(0) == 1);
  if (!b.motivo.isEmpty()) {
    state.SkipWithError(b.motivo.toStdString().c_str());
    return;
  }
  AlmacenHuellas almacen(*b.db);
  for (auto _ : state) {
    QString clave;
    QString descripcion;
    const auto r = almacen.BuscarEnTabla(AlmacenHuellas::TablaUsuarios(), b.ultimoCodigo, clave, descripcion);
    if (r != AlmacenHuellas::Busqueda::Encontrado) state.SkipWithError("the last user was not found");
    benchmark::DoNotOptimize(clave);
  }
}
BENCHMARK(BM_BuscarCodigoEntreUsuarios)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
