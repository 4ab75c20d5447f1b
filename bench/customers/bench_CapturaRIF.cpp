// The quick capture looks a customer up on every tax id a cashier types:
// the id is recognised in both its forms (with and without the check digit)
// and both are asked for in one query. Among 200,000 customers that must
// stay close to the bare indexed SELECT of one code, on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "rif/CapturaRIF.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kClientes = 200000;
constexpr int kBloque = 500;

// Every third customer is stored with its check digit, the others as a
// plain cédula.
QString numero(int i) { return QStringLiteral("%1").arg(10000000 + i * 37, 8, 10, QLatin1Char('0')); }

// The codes as stored, for the baseline to read the same rows.
QStringList& guardados() {
  static QStringList g;
  return g;
}

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

void llenar(clsDB& db) {
  clsInfoFiscalClienteVE ve;
  if (!db.vBeginTrans()) abortar("the transaction", db);
  {
    InsercionEnBloqueDe<kBloque> clientes(
        db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF, DiasCredito, DiasTolerancia, "
                           "LimiteCredito) VALUES"),
        QStringLiteral("(?, ?, ?, 0, 0, 0)"));
    for (int i = 0; i < kClientes; ++i) {
      QString codigo = QStringLiteral("V") + numero(i);
      if (i % 3 == 0) {
        const QStringList formas = CapturaRIF::FormasDelCodigo(codigo, &ve);
        if (formas.size() > 1) codigo = formas.at(1);
      }
      clientes.agregar({codigo, QStringLiteral("CLIENTE ") + codigo, codigo});
      if (guardados().size() < kClientes) guardados() << codigo;
    }
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Clientes") : QStringLiteral("ANALYZE"));
}

// The cashier's next typed id: a cédula without its digit, found under
// either form.
QString siguiente(int& n) {
  n = (n + 7919) % kClientes;
  return QStringLiteral("V") + numero(n);
}

// Baseline: the indexed SELECT of the same row by its stored code,
// prepared once, straight on the driver.
void selectDirecto(benchmark::State& state, clsDB* db) {
  QSqlQuery q(db->Conexion());
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT idCliente, Descripcion, RIF, Direccion, Telefonos, email, EsquemaRetencion, "
                           "TipoCliente, PersoneriaCliente, RWVS FROM Clientes WHERE idCliente = ?"));
  int n = 0;
  for (auto _ : state) {
    siguiente(n);
    q.addBindValue(guardados().at(n));
    q.exec();
    while (q.next()) benchmark::DoNotOptimize(q.value(1));
  }
}

void buscarCaptura(benchmark::State& state, clsDB* db) {
  clsInfoFiscalClienteVE ve;
  CapturaRIF c(*db);
  int n = 0;
  qint64 hallados = 0;
  for (auto _ : state) {
    const auto d = c.Buscar(CapturaRIF::FormasDelCodigo(siguiente(n), &ve));
    hallados += d ? 1 : 0;
    benchmark::DoNotOptimize(d);
  }
  state.counters["hallados"] = benchmark::Counter(static_cast<double>(hallados), benchmark::Counter::kAvgIterations);
}

// The recognition alone: both forms of the typed id.
void BM_FormasDelCodigo(benchmark::State& state) {
  clsInfoFiscalClienteVE ve;
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(CapturaRIF::FormasDelCodigo(siguiente(n), &ve));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    benchmark::RegisterBenchmark("BM_FormasDelCodigo", BM_FormasDelCodigo)->Unit(benchmark::kMicrosecond);
    BancoDosMotores bases("bench_CapturaRIF", llenar);
    bases.Registrar("BM_SelectDirecto", selectDirecto, benchmark::kMicrosecond);
    bases.Registrar("BM_BuscarCaptura", buscarCaptura, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
