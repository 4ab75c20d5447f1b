// The commission payments of one server against their floors, on SQLite
// and on MariaDB (databases from the shipped scripts): the validation of a
// payment of 500 staff rows (its row, the links, the amount read back and
// the staff-account movement, in one transaction) against one set UPDATE of
// the same 500 keys plus one SUM in one transaction, goal within 1.5 times;
// and the list of the server's 2,000 unpaid rows against the bare SELECT
// of the same columns read row by row, goal within 2 times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "personal/AlmacenPagosComisiones.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"
#include "services/BancoPagosComisiones.h"

namespace {

constexpr int kPagados = 500;
using namespace banco_pagos;

QList<qint32> primeros(clsDB& db) {
  QList<qint32> r;
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM OrdenServiciosDetallePersonal WHERE "
                                     "idPersonal = 'F' ORDER BY idOrdenServicioDetallePersonal")))
    abortar("the rows", db);
  for (; !rs.Eof() && r.size() < kPagados; rs.MoveNext()) r << rs.Entero(QStringLiteral("idOrdenServicioDetallePersonal"));
  return r;
}

void liberar(clsDB& db) {
  sql(db, QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = NULL WHERE idPagoComision IS NOT "
                         "NULL"));
}

void pisoValidacion(benchmark::State& state, clsDB* db) {
  const QList<qint32> filas = primeros(*db);
  QString marcas;
  for (qsizetype i = 0; i < filas.size(); ++i) marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
  const QString actualizar =
      QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = ? WHERE idPagoComision IS NULL AND "
                     "idPersonal = ? AND idOrdenServicioDetallePersonal IN (") +
      marcas + QLatin1Char(')');
  qint32 pago = 1000000;
  for (auto _ : state) {
    ++pago;
    QVariantList v{pago, QStringLiteral("F")};
    for (const qint32 f : filas) v << f;
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    qint32 n = 0;
    if (!db->EjecutarSQLParam(actualizar, &n, v) || n != kPagados) abortar("the set UPDATE", *db);
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT COALESCE(SUM(MontoCalculado), 0) AS Total FROM "
                                         "OrdenServiciosDetallePersonal WHERE idPagoComision = ?"),
                          {pago}) ||
        rs.Eof())
      abortar("the SUM", *db);
    benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("Total")));
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
    state.PauseTiming();
    liberar(*db);
    state.ResumeTiming();
  }
}

void validacion(benchmark::State& state, clsDB* db) {
  const QList<qint32> filas = primeros(*db);
  AlmacenPagosComisiones a(*db, sesion());
  for (auto _ : state) {
    qint32 id = 0;
    Monto monto;
    QString motivo;
    if (a.Validar(QStringLiteral("F"), filas, {}, id, monto, motivo) != AlmacenPagosComisiones::Resultado::Hecho ||
        monto != Monto(12 * kPagados + kPagados / 2)) {
      state.SkipWithError(qPrintable(motivo));
      break;
    }
    state.PauseTiming();
    liberar(*db);
    state.ResumeTiming();
  }
}

void lista(benchmark::State& state, clsDB* db) {
  AlmacenPagosComisiones a(*db, sesion());
  for (auto _ : state) {
    QList<LineaPagoComision> l;
    if (!a.LineasComision(QStringLiteral("F"), 0, l) || l.size() != kRenglones * kCuotas) {
      state.SkipWithError("the list");
      break;
    }
    benchmark::DoNotOptimize(l);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_PagosComisiones", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoValidacion500", pisoValidacion, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_Validacion500", validacion, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PisoLista2000", pisoLista, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_Lista2000", lista, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
