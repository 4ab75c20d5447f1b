// The commission payment window listing a server's 2,000 unpaid staff rows
// (read through the payment store, each row an item of the list with its
// thirteen cells and its mark) against the bare SELECT of the same columns
// read row by row, on SQLite and on MariaDB; goal within 2 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QTreeWidget>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "personal/ui/OrigenPagosComisiones.h"
#include "personal/ui/frmPagoComisiones.h"
#include "support/BancoDosMotores.h"
#include "services/BancoPagosComisiones.h"

namespace {

using namespace banco_pagos;

// The store's read alone, to tell the window's own share.
void almacen(benchmark::State& state, clsDB* db) {
  AlmacenPagosComisiones a(*db, sesion());
  for (auto _ : state) {
    QList<LineaPagoComision> l, p;
    QList<BonificacionPagoComision> b;
    if (!a.LineasComision(QStringLiteral("F"), 0, l) || !a.LineasPendientes(QStringLiteral("F"), p) ||
        !a.Bonificaciones(QStringLiteral("F"), 0, b) || l.size() != kRenglones * kCuotas) {
      state.SkipWithError("the store's lists");
      break;
    }
    benchmark::DoNotOptimize(l);
  }
}

void ventana(benchmark::State& state, clsDB* db) {
  frmPagoComisiones f(std::make_shared<OrigenPagosComisiones>(db, sesion()));
  f.cmbCodigo()->addItem(QStringLiteral("F"));
  f.cmbCodigo()->setCurrentIndex(f.cmbCodigo()->count() - 1);
  for (auto _ : state) {
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("F");
    if (!f.Local_LlenarForm(a) || f.lista(frmPagoComisiones::kComisiones)->topLevelItemCount() != kRenglones * kCuotas) {
      state.SkipWithError("the window's list");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_frmPagoComisiones", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoLista2000", pisoLista, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_AlmacenLista2000", almacen, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_VentanaLista2000", ventana, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
