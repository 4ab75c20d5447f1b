// An inventory adjustment of 5,000 lines (5,000 stocked articles) posted
// from its line collection, against the bare floor of such a posting: the
// same 5,000 stock rows set and 5,000 ledger rows inserted by prepared
// statements in one transaction. Both on SQLite and on MariaDB; the
// database comes from the shipped scripts. Goal: the posting within 2
// times its floor on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "SiembraArticulos.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 5000;

QString codigo(int i) { return QStringLiteral("AJ%1").arg(i, 5, 10, QLatin1Char('0')); }
[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// The event log of the bench keeps nothing: one row per posting is not
// what is measured.
class BitacoraMuda : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
};

std::unique_ptr<clsRenglonAjuste> coleccion() {
  auto c = std::make_unique<clsRenglonAjuste>();
  c->AvisarCondensado = false;
  for (int i = 0; i < kLineas; ++i) {
    LineaAjuste l;
    l.idItem = codigo(i);
    l.Descripcion = QStringLiteral("ARTICULO ") + l.idItem;
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.idUnidad = QStringLiteral("UND");
    l.CantidadAnterior = Monto(10);
    l.CantidadActual = Monto(8 + i % 5);
    l.CostoUnitario = *Monto::leerInvariante(QStringLiteral("%1.25").arg(i % 90 + 1));
    l.Valido = true;
    bool condensar = true;
    c->Agregar(l, condensar);
  }
  return c;
}

ContextoAjusteSistema contexto() {
  ContextoAjusteSistema c;
  c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
  c.Usuario = QStringLiteral("ALMACEN");
  c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  return c;
}

void llenar(clsDB& db) {
  SiembraArticulos siembra;
  siembra.articulos = kLineas;
  siembra.codigo = codigo;
  siembra.existencias = [](int) {
    return QList<SiembraArticulos::Existencia>{{QStringLiteral("PRINCIPAL"), QStringLiteral("DEF"), QStringLiteral("10")}};
  };
  siembra.Sembrar(db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, Cantidades, MovimientoInventario_A")
                     : QStringLiteral("ANALYZE"));
}

// The floor: the stock rows set and the ledger rows inserted, alone.
void piso(benchmark::State& state, clsDB* db) {
  auto c = coleccion();
  const std::unique_ptr<clsSentenciaPreparada> upd = db->Preparar(QStringLiteral(
      "UPDATE Cantidades SET CantidadAnterior = Cantidad, Cantidad = ? WHERE Inv = 'DEF' AND idDeposito = ? AND "
      "idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"));
  const std::unique_ptr<clsSentenciaPreparada> ins = db->Preparar(QStringLiteral(
      "INSERT INTO MovimientoInventario_A (Inv, Tipo, idAjuste, Fecha, idItem, idDeposito, idUnidad, ItemCapaCodigo, "
      "Cant, CantAnterior, DiferenciaAjuste, CostoUnitario, CostoTotalNeto, TieneSaldoExistencia, SaldoExistencia, "
      "Valido) VALUES ('DEF', 5, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 1)"));
  const QDateTime ahora(QDate(2026, 3, 14), QTime(10, 30));
  for (auto _ : state) {
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    for (const LineaAjuste& l : c->Lineas()) {
      qint32 n = 0;
      if (!upd->Ejecutar({l.CantidadActual.toStringFijo(), l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo}, &n) ||
          n != 1)
        abortar("the stock update", *db);
      if (!ins->Ejecutar({ahora, l.idItem, l.idDeposito, l.idUnidad, l.ItemCapaCodigo, l.CantidadActual.toStringFijo(),
                          l.CantidadAnterior.toStringFijo(), l.Diferencia.toStringFijo(),
                          l.CostoUnitario.toStringFijo(), l.CostoTotal.toStringFijo(),
                          l.CantidadActual.toStringFijo()}))
        abortar("the ledger row", *db);
    }
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
  }
  state.counters["renglones"] = double(kLineas);
}

void posteo(benchmark::State& state, clsDB* db) {
  auto c = coleccion();
  PosteoConteo p(*db, contexto(), QStringLiteral("WS1"));
  for (auto _ : state) {
    EncabezadoConteo e;
    e.RealizadoPor = QStringLiteral("ALMACEN");
    e.Fecha = QDateTime(QDate(2026, 3, 14), QTime(10, 30));
    if (!c->Postear(p, e)) {
      state.SkipWithError(qPrintable(p.Motivo()));
      break;
    }
  }
  state.counters["renglones"] = double(kLineas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<BitacoraMuda>());
  {
    BancoDosMotores bases("bench_PosteoAjuste", llenar);
    // Several repetitions, their median the figure; with
    // --benchmark_enable_random_interleaving=true the posting and its floor
    // take turns, so that a busy machine weighs on both alike.
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoAjuste5000", piso, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PosteoAjuste5000", posteo, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  RegistroServicios::Retirar<ServiciosSeguridad>();
  benchmark::Shutdown();
  return 0;
}
