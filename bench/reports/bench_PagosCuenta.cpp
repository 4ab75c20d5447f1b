// The payments received (58) for every customer over a month of 50,000
// payments of two detail rows each (100,000 detail rows), each paid by one
// cash movement, on SQLite and on MariaDB: the program's query, which finds
// each payment's last detail row itself, read to its end, against its
// natural baseline: the same SELECT with the last-detail condition left
// out. Goal: within 1.5 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaPagosCuenta.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kPagos = 50000;
constexpr int kClientes = 100;
constexpr int kMovimientos = 20000;
const QDateTime kInicio(QDate(2026, 5, 1), QTime(0, 0));
const QDateTime kFin(QDate(2026, 6, 1), QTime(0, 0));

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  {
    InsercionEnBloqueDe<100> clientes(db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES"),
                                      QStringLiteral("(?, ?)"));
    for (int c = 0; c < kClientes; ++c) {
      const QString id = QStringLiteral("C%1").arg(c, 3, 10, QLatin1Char('0'));
      clientes.agregar({id, QStringLiteral("CLIENTE ") + id});
    }
  }
  const auto cliente = [](int n) { return QStringLiteral("C%1").arg(n % kClientes, 3, 10, QLatin1Char('0')); };
  {
    InsercionEnBloqueDe<250> cuentas(db,
                                     QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, "
                                                    "idCliente, Concepto, Monto, idCompania, idSedeCompania) VALUES"),
                                     QStringLiteral("(?, 'CXCOBRAR', ?, 'FACTURA', -50, 'DEF', 'DEF')"));
    for (int m = 1; m <= kMovimientos; ++m) cuentas.agregar({m, cliente(m)});
  }
  {
    // A block of payments is written before the block of their details.
    InsercionEnBloqueDe<125> pagos(db,
                                   QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, idCliente, Fecha, Monto, "
                                                  "Valido, Anulado, RebajaCredito, idCompania, idSedeCompania) VALUES"),
                                   QStringLiteral("(?, ?, ?, 20, 1, 0, 0, 'DEF', 'DEF')"));
    InsercionEnBloqueDe<250> detalles(db,
                                      QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, "
                                                     "idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES"),
                                      QStringLiteral("(?, ?, ?, 10)"));
    InsercionEnBloqueDe<125> caja(db,
                                  QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idCuenta, idCaja, "
                                                 "idFormaDePago, Monto, Fecha, Anulado, idCompania, idSedeCompania) "
                                                 "VALUES"),
                                  QStringLiteral("(?, ?, 'DEF', 'EFECTIVO', 20, ?, 0, 'DEF', 'DEF')"));
    for (int p = 1; p <= kPagos; ++p) {
      // Spread over the month, a minute apart within each day.
      const QDateTime fecha = kInicio.addDays(p % 30).addSecs(60 * (p / 30));
      const int movimiento = 1 + (p * 7) % kMovimientos;
      pagos.agregar({p, cliente(movimiento), fecha});
      detalles.agregar({2 * p - 1, p, movimiento});
      detalles.agregar({2 * p, p, 1 + (movimiento % kMovimientos)});
      caja.agregar({p, p, fecha});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// The program's query for every customer of the month, in company DEF.
ConsultaListadoReporte Consulta(clsDB& db) {
  AlcanceCompania alcance;
  alcance.CompaniaCodigo = QStringLiteral("DEF");
  alcance.CompaniaSede = QStringLiteral("DEF");
  ConsultaListadoReporte q;
  RamaPagosCuenta::Consulta(db.Sintaxis(), alcance, RamaPagosCuenta::LadoDe(58), kInicio, kFin, {}, q);
  return q;
}

void leer(benchmark::State& state, clsDB* db, const QString& sql, const QVariantList& valores) {
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) {
      state.SkipWithError(qPrintable(QStringLiteral("the query failed: ") + db->UltimoError().text()));
      return;
    }
    qint64 filas = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      benchmark::DoNotOptimize(rs.Valor(QStringLiteral("cpoMONTOTOTALPAGO")));
      ++filas;
    }
    if (filas != 2 * kPagos) {
      state.SkipWithError("not every detail row was read");
      return;
    }
  }
}

void programa(benchmark::State& state, clsDB* db) {
  const ConsultaListadoReporte q = Consulta(*db);
  leer(state, db, q.SQL(), q.Valores());
}

// The same SELECT without the last-detail subquery and the join that
// holds it, every detail row taken for a last one: what the query costs
// without finding each payment's last row.
void base(benchmark::State& state, clsDB* db) {
  const ConsultaListadoReporte q = Consulta(*db);
  QString sql = q.SQL();
  sql.replace(QStringLiteral("LEFT JOIN PagosCuenta_Detalle PCDL ON (PCDL.idPagosCuenta_Detalle = "
                             "PCD.idPagosCuenta_Detalle AND ") +
                  AyudasConsultasReporte::CondicionUltimoDetallePago(QStringLiteral("PCDL")) + QStringLiteral(") "),
              QString());
  sql.replace(QStringLiteral("PCDL.idPagosCuenta_Detalle IS NOT NULL"), QStringLiteral("1 = 1"));
  if (sql.contains(QStringLiteral("PCDL"))) {
    state.SkipWithError("the last-detail join was not found");
    return;
  }
  leer(state, db, sql, q.Valores());
}

void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(2.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_PagosCuenta", llenar);
    bases.Registrar("BM_MismaConsultaSinUltimoDetalle", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_PagosRecibidos", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
