// The customers' statement query over every customer (2,000 open movements
// of 200 customers, among as many settled ones, each row read), against the
// bare join of the ledger and the customers with the same conditions and
// order, giving as many plain columns (no labels, no document joins). On
// SQLite and on MariaDB. Goal: within 2 times the bare join.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "cuentas/ConsultaEstadoCuenta.h"
#include "support/BancoDosMotores.h"

namespace {

// The product of the two, 2,000, is the row count both benchmarks demand, so a change here moves
// the filling and the check together.
constexpr int kClientes = 200;
constexpr int kPorCliente = 10;

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  {
    // The inner braces end each inserter before the next table starts and before the commit, so
    // whatever it does on destruction still falls inside the transaction.
    InsercionEnBloqueDe<250> c(db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Telefonos) VALUES"),
                               QStringLiteral("(?, ?, '555')"));
    for (int k = 0; k < kClientes; ++k)
      c.agregar({QStringLiteral("C%1").arg(k, 4, 10, QLatin1Char('0')), QStringLiteral("CLIENTE %1").arg(k)});
  }
  {
    InsercionEnBloqueDe<250> m(db,
                               QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, "
                                              "idOrigenMovimientoCuenta, Concepto, Monto, Cancelado, Debe, Haber, "
                                              "Valido, Vencimiento, idCompania, idSedeCompania) VALUES"),
                               QStringLiteral("('CXCOBRAR', ?, 'VENTA', 'VENTA', -100, ?, 100, ?, 1, ?, 'DEF', "
                                              "'DEF')"));
    // Half of the 20 movements per customer must stay open, because the checks expect exactly
    // kPorCliente rows from each.
    for (int k = 0; k < kClientes; ++k)
      for (int j = 0; j < 2 * kPorCliente; ++j) {
        // Even j leaves Cancelado at 0, so Monto + Cancelado is -100 and the movement is open. Odd
        // j gives 100, the sum is 0 and the conditions drop it.
        const int pagado = j % 2 == 0 ? 0 : 100;
        m.agregar({QStringLiteral("C%1").arg(k, 4, 10, QLatin1Char('0')), pagado, pagado,
                   QDateTime(QDate(2026, 1, 1).addDays(j), QTime(10, 0))});
      }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// Returns -1 when the query can't be opened. No expected count is negative, so the callers' single
// comparison catches a failed query as well as a wrong number of rows.
qint64 leerTodo(clsDB& db, const QString& sql) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return -1;
  qint64 n = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Without this the compiler could discard the value, and the loop would time only the cursor's
    // movement.
    benchmark::DoNotOptimize(rs.Valor(0));
    ++n;
  }
  return n;
}

// The statement's text is built inside the timed loop, so its assembly counts in the result, while
// union_ builds its fixed text once beforehand.
void estado(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    ConsultaEstadoCuenta::Opciones o;
    o.todos = true;
    ConsultaEstadoCuenta::Actor a;
    const QString sql = ConsultaEstadoCuenta::CadenaSQLReporteCuentas(
        db->Sintaxis(), QStringLiteral("CXCOBRAR"), QStringLiteral("idCliente"), QString(), QStringLiteral("DEF"),
        QStringLiteral("DEF"), o, a);
    if (leerTodo(*db, sql) != kClientes * kPorCliente) {
      state.SkipWithError("the statement gave other rows");
      return;
    }
  }
}

// The trailing underscore is needed because union is a C++ keyword.
void union_(benchmark::State& state, clsDB* db) {
  const QString sql = QStringLiteral(
      "SELECT MC.idCompania, MC.idCompania, MC.idMovimientoCuenta, MC.idOrigenMovimientoCuenta, 1, MC.Concepto, "
      "MC.Documentos, MC.Concepto, MC.Vencimiento, MC.Debe, MC.Haber, MC.Debe, TA.idCliente, TA.Descripcion, "
      "TA.Telefonos, 1, MC.Doc1, MC.Doc2, MC.Doc3 FROM Clientes TA INNER JOIN MovimientoCuenta MC ON TA.idCliente = MC.idCliente WHERE "
      "MC.idCuenta = 'CXCOBRAR' AND MC.idCompania = 'DEF' AND MC.idSedeCompania = 'DEF' AND MC.Valido = 1 AND "
      "(MC.Monto + MC.Cancelado) <> 0 ORDER BY TA.idCliente, MC.idCompania, MC.Vencimiento");
  for (auto _ : state) {
    if (leerTodo(*db, sql) != kClientes * kPorCliente) {
      state.SkipWithError("the bare join gave other rows");
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner scope destroys the databases before the library shuts down and while the Qt
    // application object still lives.
    BancoDosMotores bases("bench_ConsultaEstadoCuenta", llenar);
    bases.Registrar("BM_UnionDesnuda", union_, benchmark::kMillisecond);
    bases.Registrar("BM_EstadoCuentaTodos", estado, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
