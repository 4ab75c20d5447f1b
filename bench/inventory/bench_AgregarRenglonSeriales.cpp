// The serials of one goods-exit line (1 and 50 serials) stored by the line
// serial collection inside the owner's transaction, each serial with its
// cycle opened, its row written and its entry's row closed, against the
// floor of that work: the same prepared statements run in one transaction
// by hand. Both on SQLite and on MariaDB; the database comes from the
// shipped scripts. Goal: the collection within 1.5 times its floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kSeriales = 50;

QString serial(int i) { return QStringLiteral("SN%1").arg(i, 5, 10, QLatin1Char('0')); }
[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// The event log of the bench keeps nothing: a cycle that finds nothing left
// to close is not what is measured.
class BitacoraMuda : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
};

const QString& sentenciaMovimiento() {
  static const QString s = QStringLiteral(
      "INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, Cant, idDeposito, Valido, RequiereSeriales) VALUES "
      "('DEF', 1, 'S', ?, 'PRINCIPAL', 1, 1)");
  return s;
}

// The serialised article and the goods entry that brought its serials in.
void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES ('S', 'S', 1)")))
    abortar("the article", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, Cant, idDeposito, Valido, "
                                     "RequiereSeriales) VALUES ('DEF', 0, 'S', 50, 'PRINCIPAL', 1, 1)")))
    abortar("the entry", db);
  const qint32 entrada = static_cast<qint32>(db.UltimoIdInsertado());
  const auto ins = db.Preparar(QStringLiteral(
      "INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, DepositoActual, "
      "idItemCompuesto) VALUES ('DEF', ?, ?, 'PRINCIPAL', 'S')"));
  for (int i = 1; i <= kSeriales; ++i)
    if (!ins->Ejecutar({entrada, serial(i)})) abortar("the entry's serials", db);
}

// The floor: per serial the cycle inserted and read back, the row written
// and the open rows closed, by prepared statements in one transaction.
void piso(benchmark::State& state, clsDB* db) {
  const int n = static_cast<int>(state.range(0));
  const auto mov = db->Preparar(sentenciaMovimiento());
  const auto ciclo = db->Preparar(QStringLiteral(
      "INSERT INTO CiclosSeriales (Inv, idItem, Serial, CreadoPor, MotivoCiclo) VALUES ('DEF', 'S', ?, 'ALMACEN', 1)"));
  const auto fila = db->Preparar(QStringLiteral(
      "INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, Estado, Hex, DepositoActual, "
      "idCiclo, Faltante, idItemCompuesto) VALUES ('DEF', ?, ?, 0, NULL, 'PRINCIPAL', ?, 0, 'S')"));
  const auto cierre = db->Preparar(QStringLiteral(
      "UPDATE MovimientoInventario_Seriales_A SET idCiclo = ? WHERE idCiclo IS NULL AND Serial = ? AND "
      "idItemCompuesto = 'S' AND Inv = 'DEF'"));
  for (auto _ : state) {
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    if (!mov->Ejecutar({n})) abortar("the ledger row", *db);
    const qint32 id = static_cast<qint32>(db->UltimoIdInsertado());
    for (int i = 1; i <= n; ++i) {
      if (!ciclo->Ejecutar({serial(i)})) abortar("the cycle", *db);
      const qint32 c = static_cast<qint32>(db->UltimoIdInsertado());
      if (!fila->Ejecutar({id, serial(i), c})) abortar("the serial row", *db);
      qint32 cerradas = 0;
      if (!cierre->Ejecutar({c, serial(i)}, &cerradas)) abortar("the closing", *db);
      if (cerradas == 0)
        Servicio<ServiciosSeguridad>()->RegistrarEvento(12, QStringLiteral("SER"),
                                                        QStringLiteral("Ciclo no Cerrado: ") + serial(i), 0, {}, -1, db);
    }
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
  }
  state.counters["seriales"] = double(n);
}

void coleccion(benchmark::State& state, clsDB* db) {
  const int n = static_cast<int>(state.range(0));
  clsRenglonSeriales c(nullptr);
  c.EstablecerDBSQL(db, nullptr);
  c.EstablecerInventarioUsuario(QStringLiteral("DEF"), QStringLiteral("ALMACEN"));
  c.OrigenFormulario(DocumentoSerial::kSalida);
  c.AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), n, QStringLiteral("PRINCIPAL"), {}, false);
  for (int i = 1; i <= n; ++i) c.InsertarSerial(1, serial(i), QStringLiteral("PRINCIPAL"));
  const auto mov = db->Preparar(sentenciaMovimiento());
  for (auto _ : state) {
    // Each exit is a new document: its serials have no cycle yet.
    c.LimpiarCodigoCiclo();
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    if (!mov->Ejecutar({n})) abortar("the ledger row", *db);
    if (!c.AgregarRenglonSeriales(static_cast<qint32>(db->UltimoIdInsertado()), 1, true, 0, {}, {})) {
      db->vRollBackTrans();
      state.SkipWithError(qPrintable(c.Motivo()));
      break;
    }
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
    c.AdoptarGuardado();
  }
  state.counters["seriales"] = double(n);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<BitacoraMuda>());
  {
    BancoDosMotores bases("bench_AgregarRenglonSeriales", llenar);
    // With --benchmark_enable_random_interleaving=true the store and its
    // floor take turns, so that a busy machine weighs on both alike.
    const auto ajustes = [](benchmark::internal::Benchmark* b, bool) {
      b->Arg(1)->Arg(kSeriales)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoSeriales", piso, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_AgregarRenglonSeriales", coleccion, benchmark::kMicrosecond, ajustes);
    bases.Correr();
  }
  RegistroServicios::Retirar<ServiciosSeguridad>();
  benchmark::Shutdown();
  return 0;
}
