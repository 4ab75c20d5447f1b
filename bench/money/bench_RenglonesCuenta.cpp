// Loading the statement of a party with 2,000 open movements (each with its
// document label) out of a ledger of 20,000: the movement list's load and
// its per-party totals, against the bare join the load runs, read row by
// row without turning the values into a line. On SQLite and on MariaDB.
// Goal: within 2 times the bare join.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include "InsercionEnBloque.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "cuentas/clsRenglonCuenta.h"
#include "documentos/SQLDocumentosCuenta.h"
#include "support/BancoDosMotores.h"

namespace {

// Serves as the movements of each customer, the number of documents and the row count that both
// benchmarks demand. With ten customers the ledger holds 20,000 rows.
constexpr int kDelActor = 2000;
constexpr int kClientes = 10;

SesionCaja sesion() {
  SesionCaja s;
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.ahora = [] { return QDateTime(QDate(2026, 5, 10), QTime(15, 30)); };
  return s;
}

// The cached balance is the ledger's business, measured elsewhere.
struct SinSaldos : IActualizacionSaldosCuenta {
  bool ActualizarSaldo(clsDB&, const SesionCaja&, ClaseCuenta, const QString&) override { return true; }
};

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("begin", db);
  for (int c = 0; c < kClientes; ++c)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES (?, ?)"), nullptr,
                             {QStringLiteral("C") + QString::number(c), QStringLiteral("CLIENTE")}))
      BancoDosMotores::Abortar("customers", db);
  {
    // Numbers the documents 1 to 2,000, the same values that Doc1 takes in the movements of
    // customer C0.
    InsercionEnBloqueDe<200> d(db, QStringLiteral("INSERT INTO Documentos (Tipo, Numero, PrefijoNumero) VALUES"),
                               QStringLiteral("(0, ?, 'A')"));
    for (int k = 1; k <= kDelActor; ++k) d.agregar({k});
  }
  {
    // Every movement stays open, since -100.25 + 30.1 = -70.15 is not zero and so passes the
    // filter of the load.
    InsercionEnBloqueDe<200> m(
        db,
        QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, Fecha, "
                       "Vencimiento, Concepto, Monto, MontoBruto, Cancelado, Debe, Haber, Valido, idCompania, "
                       "idSedeCompania, Doc1) VALUES"),
        QStringLiteral("('CXCOBRAR', ?, 'VENTA', '2026-03-01 10:00:00', ?, 'FACTURA', -100.25, -100.25, 30.1, "
                       "100.25, 30.1, 1, 'DEF', 'DEF', ?)"));
    // Customers take turns, so the rows of C0 lie scattered through the ledger: k = 0, 10, 20 and
    // so on up to 19,990. Its Doc1 is k / 10 + 1, from 1 to 2,000; the other customers get NULL.
    for (int k = 0; k < kDelActor * kClientes; ++k) {
      const int c = k % kClientes;
      // Due dates repeat every 300 rows. C0 only sees multiples of ten, hence 30 different dates
      // for 2,000 rows, and the movement key in the ORDER BY has to settle the ties.
      const QString vence = QDate(2026, 1, 1).addDays(k % 300).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
      m.agregar({QStringLiteral("C") + QString::number(c), vence, c == 0 ? QVariant(k / kClientes + 1) : QVariant()});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("commit", db);
}

// Both helpers append to the string they are given, so the order of calls matters: label columns
// before the FROM, joins after it.
QString sqlCarga(clsDB& db) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  QString sql = QStringLiteral("SELECT MC.* ");
  SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(sx, sql, false, false);
  sql += QStringLiteral(" FROM MovimientoCuenta AS MC ");
  SQLDocumentosCuenta::SQLUnirDocumentosCuenta(sx, sql, false);
  // The three placeholders stand for company, account and customer, in the order in which
  // juntaDesnuda binds them.
  return sql + QStringLiteral(" WHERE MC.idCompania = ? AND MC.idCuenta = ? AND MC.idCliente = ? AND MC.Valido = ") +
         sx.sTrue() +
         QStringLiteral(" AND (MC.Monto + MC.Cancelado) <> 0 ORDER BY MC.Vencimiento ASC, MC.idMovimientoCuenta");
}

void juntaDesnuda(benchmark::State& state, clsDB* db) {
  const QString sql = sqlCarga(*db);
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    // Has to be set before the query runs; it spares Qt from keeping rows that have already been
    // read.
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(QStringLiteral("DEF"));
    q.addBindValue(QStringLiteral("CXCOBRAR"));
    q.addBindValue(QStringLiteral("C0"));
    if (!q.exec()) {
      state.SkipWithError("the bare join failed");
      return;
    }
    int filas = 0;
    const int columnas = q.record().count();
    while (q.next()) {
      // Fetches each column and keeps the compiler from dropping a value that nobody uses.
      for (int c = 0; c < columnas; ++c) benchmark::DoNotOptimize(q.value(c));
      ++filas;
    }
    // A join that lost or multiplied rows would make the comparison meaningless, so any count
    // other than 2,000 stops the run.
    if (filas != kDelActor) {
      state.SkipWithError("the bare join read another number of rows");
      return;
    }
  }
}

void carga(benchmark::State& state, clsDB* db) {
  // Declared before the list, which keeps a pointer to it, so that it is destroyed after the list.
  SinSaldos saldos;
  clsRenglonCuenta lista(*db, sesion(), nullptr, &saldos);
  lista.EstablecerClase(ClaseCuenta::Cobrar);
  for (auto _ : state) {
    // Starting from an emptied list makes the count of 2,000 speak for this load alone.
    lista.Limpiar();
    if (!lista.CargarRenglones(QStringLiteral("C0")) || lista.Renglones() != kDelActor) {
      state.SkipWithError("the list did not load");
      return;
    }
    // The totals are part of the timed work; the bare join has no counterpart for them.
    benchmark::DoNotOptimize(lista.Totales(false));
  }
}

// Nothing has to be written afresh between iterations, so the library may choose their number
// until half a second is reached.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(0.5); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_RenglonesCuenta", llenar);
    bases.Registrar("BM_JuntaDesnuda", juntaDesnuda, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_CargarRenglones", carga, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
