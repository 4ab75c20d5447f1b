// Showing a composite on its card reads the item, then its whole component
// list with each component's cost in one query, however many items the
// master holds. The baseline is the one SUM join SELECT that gives the same
// figures (line count and cost sum); the card's load should stay within
// 1.5 times it, on SQLite and on MariaDB.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "../support/MotorDeBanco.h"
#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compuestos/AlmacenCompuestos.h"

namespace {

constexpr int kItems = 100000;
constexpr int kComponentes = 50;

struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();
  bool abierta = false;
  QString porque;

  explicit Base(MotorBanco motor) {
    if (!MotorDeBanco::Abrir(motor, dir.path(), *db, &porque)) return;
    EjecutorAccionesSQL e(db->Conexion(), UbicacionScripts::Carpeta());
    e.DatabaseEstaCreadaYEnBlanco = true;
    e.Desatendido = true;
    if (motor == MotorBanco::MariaDB) e.NombreDB = db->Conexion().databaseName();
    QString descripcion;
    if (!e.CrearBaseDeDatos(descripcion)) {
      porque = QStringLiteral("the schema scripts failed: ") + e.UltimoError();
      return;
    }
    // The unit every item is counted in (MariaDB holds the rows to their keys).
    db->EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES "
                                   "('UND', 'UNIDAD', 'UNIDAD', 'Und.')"));
    db->vBeginTrans();
    for (int desde = 0; desde < kItems; desde += 1000) {
      QStringList items, unidades, costos, capas;
      for (int i = desde; i < desde + 1000; ++i) {
        const QString c = QStringLiteral("'I%1'").arg(i, 6, 10, QLatin1Char('0'));
        items << QStringLiteral("(%1, 'ITEM %2')").arg(c).arg(i);
        unidades << QStringLiteral("(%1, 'UND', 1)").arg(c);
        costos << QStringLiteral("('DEF', %1, 'UND', %2.25)").arg(c).arg(i % 97);
        capas << QStringLiteral("('DEF', %1, 'UND', 'DEF')").arg(c);
      }
      db->EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ") + items.join(u','));
      db->EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ") +
                      unidades.join(u','));
      db->EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ") +
                      costos.join(u','));
      db->EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                                     "VALUES ") +
                      capas.join(u','));
    }
    if (!db->vCommitTrans()) {
      porque = QStringLiteral("the items were refused");
      return;
    }
    AlmacenCompuestos a(*db, QStringLiteral("DEF"));
    for (int i = 1; i <= kComponentes; ++i)
      a.AgregarComponente(QStringLiteral("I000000"), QStringLiteral("I%1").arg(i * 1913, 6, 10, QLatin1Char('0')),
                          Monto(i % 3 + 1), {}, 0);
    abierta = true;
  }
};

// Each engine's base is made once for all the runs on it, and let go of
// before the program ends (Qt's connections are gone by the time statics
// are destroyed).
std::unique_ptr<Base> bases[2];

// Null, with the run skipped and the reason given, when the engine is not
// at hand.
Base* base(benchmark::State& state) {
  const auto motor = MotorBanco(state.range(0));
  auto& b = bases[state.range(0)];
  if (!b) b = std::make_unique<Base>(motor);
  if (!b->abierta) {
    state.SkipWithError(b->porque.toStdString().c_str());
    return nullptr;
  }
  state.SetLabel(MotorDeBanco::Nombre(motor));
  return b.get();
}

void BM_CargaFichaCompuesto(benchmark::State& state) {
  Base* b = base(state);
  if (!b) return;
  AlmacenCompuestos a(*b->db, QStringLiteral("DEF"));
  for (auto _ : state) {
    DatosCompuesto d;
    RechazoCompuesto r;
    a.Leer(QStringLiteral("I000000"), d, r);
    ListaCompuesto l;
    a.CargarRenglones(QStringLiteral("I000000"), l);
    benchmark::DoNotOptimize(l.SumaCostos);
    if (l.renglones.size() != kComponentes) state.SkipWithError("components missing");
  }
}
BENCHMARK(BM_CargaFichaCompuesto)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The list alone, to tell the item's read from the list's.
void BM_ListaComponentes(benchmark::State& state) {
  Base* b = base(state);
  if (!b) return;
  AlmacenCompuestos a(*b->db, QStringLiteral("DEF"));
  for (auto _ : state) {
    ListaCompuesto l;
    a.CargarRenglones(QStringLiteral("I000000"), l);
    benchmark::DoNotOptimize(l.SumaCostos);
  }
}
BENCHMARK(BM_ListaComponentes)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The item's read alone.
void BM_LecturaItem(benchmark::State& state) {
  Base* b = base(state);
  if (!b) return;
  AlmacenCompuestos a(*b->db, QStringLiteral("DEF"));
  for (auto _ : state) {
    DatosCompuesto d;
    RechazoCompuesto r;
    if (a.Leer(QStringLiteral("I000000"), d, r) != LecturaFicha::Leido) state.SkipWithError("item not read");
    benchmark::DoNotOptimize(d.CostoActual);
  }
}
BENCHMARK(BM_LecturaItem)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SumaPorJoinDeReferencia(benchmark::State& state) {
  Base* b = base(state);
  if (!b) return;
  for (auto _ : state) {
    clsRecordset rs;
    b->db->AbrirRsParam(rs,
                       QStringLiteral("SELECT COUNT(*) AS N, SUM(ICD.Cant * IUI.CostoActual) AS S FROM "
                                      "ItemCompuestoDetalle ICD LEFT JOIN ItemsUnidades IU ON (IU.idItem = "
                                      "ICD.idRenglon AND IU.EsPrincipal = 1) LEFT JOIN ItemsUnidadesInv IUI ON "
                                      "(IUI.Inv = ? AND IUI.idItem = IU.idItem AND IUI.idUnidad = IU.idUnidad) WHERE "
                                      "ICD.idItem = ?"),
                       {QStringLiteral("DEF"), QStringLiteral("I000000")}, {.soloAvance = true});
    benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("S")));
  }
}
// Argument of each: the engine (0 SQLite, 1 MariaDB).
BENCHMARK(BM_SumaPorJoinDeReferencia)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& b : bases) b.reset();
  return 0;
}
