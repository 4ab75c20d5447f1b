// The cached balances, on SQLite and on MariaDB:
// - one customer with 2,000 open movements recomputed (CalcularSaldos: the
//   aggregate with its bands and the exactness bound, and the row written
//   by key), against the bare aggregate of the same bands and one upsert;
//   goal: within 1.5 times;
// - every one of 10,000 customers refreshed (RefrescarClase: one grouped
//   aggregate, rows written in batches), against one set-based
//   INSERT ... SELECT ... GROUP BY that upserts them all; goal: within 3
//   times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "cuentas/CalculoSaldosCuenta.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMovimientosGrande = 2000;
// The large customer comes on top of these, so a full refresh covers 10,001 parts.
constexpr int kClientes = 10000;
// Used both as the session's clock and as the cut-off passed to the calculations, so the bands do
// not move with the day on which the benchmark runs.
const QDateTime kCorte(QDate(2026, 5, 10), QTime(15, 30));

SesionCaja sesion() {
  SesionCaja s;
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("ADMIN");
  s.ahora = [] { return kCorte; };
  return s;
}

// Counts back from 1 June in a cycle of 150 days: k = 0 is due three weeks after the cut-off, k =
// 149 on 3 January, and k = 150 starts again at 1 June.
QString vence(int k) {
  // Spread over pending and the three overdue bands.
  return QDateTime(QDate(2026, 6, 1).addDays(-(k % 150)), QTime(9, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  {
    InsercionEnBloqueDe<250> c(db, QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES"),
                               QStringLiteral("(?, ?)"));
    c.agregar({QStringLiteral("GRANDE"), QStringLiteral("GRANDE")});
    for (int i = 0; i < kClientes; ++i) {
      // Padded to five digits, K00000 to K09999; the loop over the movements builds the same key
      // again and has to use the same format.
      const QString k = QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0'));
      c.agregar({k, k});
    }
  }
  {
    InsercionEnBloqueDe<250> m(db,
                               QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado, "
                                              "Valido, Vencimiento, FechaUltimoPago, idCompania, idSedeCompania) "
                                              "VALUES"),
                               QStringLiteral("('CXCOBRAR', ?, ?, ?, 1, ?, NULL, 'DEF', 'DEF')"));
    // The amount owed is at least 100 and the part cancelled at most 49.25, so no movement reaches
    // zero and all 2,000 stay open. For k = 1 the row holds -101.01 and 1.25.
    for (int k = 0; k < kMovimientosGrande; ++k)
      m.agregar({QStringLiteral("GRANDE"), QStringLiteral("-%1.%2").arg(100 + k % 900).arg(k % 97, 2, 10, QLatin1Char('0')),
                 QStringLiteral("%1.25").arg(k % 50), vence(k)});
    for (int i = 0; i < kClientes; ++i) {
      const QString c = QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0'));
      // Three movements per customer, 37 steps apart in the cycle of due dates. For customer 0
      // they fall due on 1 June, 25 April and 19 March, so one customer reaches several bands.
      for (int k = 0; k < 3; ++k)
        m.agregar({c, QStringLiteral("-%1.75").arg(10 + (i + k) % 300), QStringLiteral("0"), vence(i + 37 * k)});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// Recomputes the same customer each time; the calculation object is built once, outside the loop.
void calcular(benchmark::State& state, clsDB* db) {
  CalculoSaldosCuenta calculo(*db, sesion());
  for (auto _ : state) {
    if (!calculo.CalcularSaldos(ClaseCuenta::Cobrar, kCorte, QStringLiteral("GRANDE"))) {
      state.SkipWithError("the balance was not computed");
      return;
    }
  }
}

// The bands as bare sums (the limits bound, no exactness bound, no last
// payment) and the row written by one upsert.
QString sumas(const QString& extra) {
  // Builds one conditional sum. The text in extra goes straight before the band's condition, so it
  // has to be empty or end in AND.
  auto s = [&](const char* cuando, const char* alias) {
    return QStringLiteral("SUM(CASE WHEN ") + extra + QLatin1String(cuando) +
           QStringLiteral(" THEN M.Monto + M.Cancelado ELSE 0 END) AS ") + QLatin1String(alias);
  };
  // The seven placeholders are positional: one for P, one for V, two each for V30 and V60, one for
  // V90. Changing a band here means changing limites in the same place.
  return s("M.Vencimiento >= ?", "P") + QStringLiteral(", ") + s("M.Vencimiento < ?", "V") + QStringLiteral(", ") +
         s("M.Vencimiento < ? AND M.Vencimiento >= ?", "V30") + QStringLiteral(", ") +
         s("M.Vencimiento < ? AND M.Vencimiento >= ?", "V60") + QStringLiteral(", ") + s("M.Vencimiento < ?", "V90");
}

// Follows the placeholders of sumas in order. The lower limit belongs to the band: a movement due
// exactly at menos30 counts in V30 and not in V60. V30, V60 and V90 together make up V.
QVariantList limites() {
  const auto c = CalculoSaldosCuenta::Cortes::De(kCorte);
  return {c.dia, c.dia, c.dia, c.menos30, c.menos30, c.menos60, c.menos60};
}

void aMano(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& sx = db->Sintaxis();
  const QString q = QStringLiteral("?");
  // Nine placeholders, three for the key and six for the values; the list fila below is filled in
  // that order.
  const QString upsert = sx.SentenciaUpsert(
      QStringLiteral("SaldosClientes"),
      {{QStringLiteral("id"), q}, {QStringLiteral("idCompania"), q}, {QStringLiteral("idSedeCompania"), q}},
      {{QStringLiteral("SaldoPendiente"), q},
       {QStringLiteral("SaldoVencido"), q},
       {QStringLiteral("SaldoVencido30"), q},
       {QStringLiteral("SaldoVencido60"), q},
       {QStringLiteral("SaldoVencido90"), q},
       {QStringLiteral("Actualizado"), q}});
  for (auto _ : state) {
    clsRecordset rs;
    QVariantList v = limites();
    // Customer and account come after the limits because the sums stand in the SELECT list, ahead
    // of the WHERE.
    v << QStringLiteral("GRANDE") << QStringLiteral("CXCOBRAR");
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT ") + sumas(QString()) +
                              QStringLiteral(" FROM MovimientoCuenta M WHERE M.idCompania = 'DEF' AND "
                                             "M.idSedeCompania = 'DEF' AND M.idCliente = ? AND M.idCuenta = ? AND "
                                             "M.Valido = 1 AND (M.Monto + M.Cancelado) <> 0"),
                          v, {.soloAvance = true, .avisarError = false}) ||
        rs.Eof()) {
      state.SkipWithError("the bare aggregate failed");
      return;
    }
    const QVariantList fila{QStringLiteral("GRANDE"), QStringLiteral("DEF"), QStringLiteral("DEF"),
                            rs.MontoCampo(QStringLiteral("P")).toStringFijo(), rs.MontoCampo(QStringLiteral("V")).toStringFijo(),
                            rs.MontoCampo(QStringLiteral("V30")).toStringFijo(),
                            rs.MontoCampo(QStringLiteral("V60")).toStringFijo(),
                            rs.MontoCampo(QStringLiteral("V90")).toStringFijo(), kCorte};
    // The sums are already held in fila, so the reading can end before the write uses the same
    // connection.
    rs.Close();
    if (!db->EjecutarSQLParam(upsert, nullptr, fila, {.avisarError = false})) {
      state.SkipWithError("the bare upsert failed");
      return;
    }
  }
}

void refrescar(benchmark::State& state, clsDB* db) {
  CalculoSaldosCuenta calculo(*db, sesion());
  for (auto _ : state) {
    const auto r = calculo.RefrescarClase(ClaseCuenta::Cobrar, kCorte);
    // Besides a complete result, the exact number of parts is demanded, so a refresh that skipped
    // customers cannot pass as a fast one.
    if (!r.Completo() || r.partes != kClientes + 1) {
      state.SkipWithError("the refresh failed");
      return;
    }
  }
}

// Every customer's row in one statement, the engine summing and writing.
void conjunto(benchmark::State& state, clsDB* db) {
  const bool mariadb = db->SintaxisSQL() == esSQL_MySQL;
  // Ends in AND because sumas joins the band's condition to it. Kept inside the CASE and out of
  // the WHERE, it lets a customer without open movements still form a group and get a row of
  // zeros.
  const QString abierto = QStringLiteral("M.idCuenta = 'CXCOBRAR' AND M.Valido = 1 AND (M.Monto + M.Cancelado) <> 0 AND ");
  QString sql = QStringLiteral(
                    "INSERT INTO SaldosClientes (id, idCompania, idSedeCompania, SaldoPendiente, SaldoVencido, "
                    "SaldoVencido30, SaldoVencido60, SaldoVencido90, Actualizado) SELECT M.idCliente, 'DEF', 'DEF', ") +
                sumas(abierto) +
                QStringLiteral(", ? FROM MovimientoCuenta M WHERE M.idCompania = 'DEF' AND M.idSedeCompania = 'DEF' "
                               "AND M.idCliente IS NOT NULL GROUP BY M.idCliente");
  const char* columnas[] = {"SaldoPendiente", "SaldoVencido", "SaldoVencido30", "SaldoVencido60", "SaldoVencido90",
                            "Actualizado"};
  QStringList asignar;
  // The value that was about to be inserted is called VALUES(column) in MariaDB and
  // excluded.column in SQLite. The key columns are left out of the list, as they decide which row
  // is updated.
  for (const char* c : columnas)
    asignar << (mariadb ? QStringLiteral("%1 = VALUES(%1)") : QStringLiteral("%1 = excluded.%1")).arg(QLatin1String(c));
  sql += mariadb ? QStringLiteral(" ON DUPLICATE KEY UPDATE ") + asignar.join(QStringLiteral(", "))
                 : QStringLiteral(" ON CONFLICT (id, idCompania, idSedeCompania) DO UPDATE SET ") +
                       asignar.join(QStringLiteral(", "));
  QVariantList v = limites();
  // Fills the placeholder after the sums, the Actualizado column; the rest of the statement has
  // none.
  v << kCorte;
  for (auto _ : state) {
    if (!db->EjecutarSQLParam(sql, nullptr, v, {.avisarError = false})) {
      state.SkipWithError(qPrintable(QStringLiteral("the set-based upsert failed: ") + db->UltimoError().text()));
      return;
    }
  }
}

// One customer is quick work, so the library repeats it for at least a second to get a steady
// figure.
void ajustesCalculo(benchmark::internal::Benchmark* b, bool) { b->MinTime(1.0); }
// A pass over all the customers is far heavier, and ten of them are run for each side of the
// comparison.
void ajustesRefresco(benchmark::internal::Benchmark* b, bool) { b->Iterations(10); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The first pair is reported in microseconds and the second in milliseconds, so the figures of
    // the two pairs are not to be read side by side.
    BancoDosMotores bases("bench_SaldosCuentas", llenar);
    bases.Registrar("BM_AgregadoYUpsertAMano", aMano, benchmark::kMicrosecond, ajustesCalculo);
    bases.Registrar("BM_CalcularSaldos", calcular, benchmark::kMicrosecond, ajustesCalculo);
    bases.Registrar("BM_UpsertDeConjunto", conjunto, benchmark::kMillisecond, ajustesRefresco);
    bases.Registrar("BM_RefrescarClase", refrescar, benchmark::kMillisecond, ajustesRefresco);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
