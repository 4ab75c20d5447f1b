// Saving a department rewrites the tax class and internal use of every item
// of the department in the same transaction, so a save of a department with
// many items must stay a couple of set-based statements, never one per item.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "departamentos/AlmacenDepartamentos.h"

namespace {

constexpr int kItems = 20000;

struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();

  Base() {
    db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    db->AbrirDB(false, true);
    EjecutorAccionesSQL e(db->Conexion(), UbicacionScripts::Carpeta());
    e.DatabaseEstaCreadaYEnBlanco = true;
    e.Desatendido = true;
    QString descripcion;
    e.CrearBaseDeDatos(descripcion);
    db->EjecutarSQL(QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) PRIMARY KEY, idDepartamento VARCHAR(12), "
                                   "ClaseI INT, UsoInterno SMALLINT, RequiereSeriales SMALLINT)"));
    db->EjecutarSQL(QStringLiteral("CREATE INDEX IX_Items_Departamento ON Items (idDepartamento)"));
    db->vBeginTrans();
    for (int desde = 0; desde < kItems; desde += 1000) {
      QStringList filas;
      for (int i = desde; i < desde + 1000; ++i) filas << QStringLiteral("('I%1', 'DEF', 0, 0, 0)").arg(i);
      db->EjecutarSQL(QStringLiteral("INSERT INTO Items VALUES ") + filas.join(QStringLiteral(", ")));
    }
    db->vCommitTrans();
  }
};

void BM_GuardarDepartamentoConSusItems(benchmark::State& state) {
  Base b;
  AlmacenDepartamentos almacen(*b.db);
  DatosDepartamento d;
  almacen.Leer(QStringLiteral("DEF"), false, QString(), QString(), d);
  int clase = 0;
  for (auto _ : state) {
    d.ClaseI = (++clase) % 3;
    d.UsoInterno = !d.UsoInterno;
    benchmark::DoNotOptimize(almacen.Guardar(d, false, QString(), QString()));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_GuardarDepartamentoConSusItems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
