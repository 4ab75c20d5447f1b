// Loading one bank account's open period for the movements window: 10,000
// open movements of the account among 1,000,000 (its closed ones and the
// movements of other accounts), each row read into the list with its
// running balance, availability and figures, the opening balance from the
// newest valid closing, against the bare indexed SELECT of the same rows
// and columns read through. On SQLite and on MariaDB. Goal: within 2 times
// the bare SELECT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "bancos/MovimientosBancoCuenta.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

// The figures depend on each other: llenar makes every 100th row an open one of the measured
// account, and 1,000,000 / 100 is just the 10,000 wanted. With a smaller total the open rows would
// fall short.
constexpr int kTotal = 1000000;
constexpr int kAbiertos = 10000;
constexpr int kCuentas = 20;
// Has to equal cuenta(1), since llenar gives the open rows to account number 1.
const QString kCuenta = QStringLiteral("CB-01");

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("ANA");
  // The fixed clock lies after the last movement, which falls on 31 May, and before the earliest
  // release date put off by 200 days, which is in July. Availability measured against it thus
  // comes out the same on any day the benchmark is run.
  s.ahora = [] { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); };
  return s;
}

QString cuenta(int k) { return QStringLiteral("CB-%1").arg(k, 2, 10, QLatin1Char('0')); }

// Tables are made before the transaction begins, because on MariaDB a CREATE TABLE commits
// whatever transaction is open. Accounts, closings and movements then go in together, in that
// order, and are committed once.
void llenar(clsDB& db) {
  const bool maria = db.Conexion().driverName() != QLatin1String("QSQLITE");
  const OpcionesSQL callado{.avisarError = false};
  // The banks' tables where the shipped scripts do not make them.
  if (!db.ExisteTabla(QStringLiteral("MovimientoBancos"))) {
    db.EjecutarSQL(QStringLiteral("CREATE TABLE MovimientoBancos (idMovimiento INT NOT NULL PRIMARY KEY, idCB "
                                  "VARCHAR(20) NOT NULL, idOperacionBanco VARCHAR(12) NULL, Entrada INT NOT NULL "
                                  "DEFAULT 1, Monto DECIMAL(19,4) NOT NULL DEFAULT 0, Fecha DATETIME NULL, "
                                  "FechaLiberacion DATETIME NULL, Documento VARCHAR(50) NULL, Beneficiario "
                                  "VARCHAR(120) NULL, InfoAdic VARCHAR(250) NULL, MontoComision DECIMAL(19,4) NULL, "
                                  "Retencion DECIMAL(19,4) NULL, Conciliado INT NOT NULL DEFAULT 0, Ventana INT NOT "
                                  "NULL DEFAULT 0, idCompania VARCHAR(12) NULL, idSedeCompania VARCHAR(12) NULL, "
                                  "idJornada INT NULL, Anulado INT NOT NULL DEFAULT 0)"),
                   nullptr, callado);
    // The index serves the query of desnudo: idCB and idJornada are its equalities (IS NULL counts
    // as one), and Fecha with idMovimiento is its order, so the rows can be read already sorted.
    db.EjecutarSQL(QStringLiteral("CREATE INDEX IX_MovimientoBancos_Cuenta ON MovimientoBancos (idCB, idJornada, "
                                  "Fecha, idMovimiento)"),
                   nullptr, callado);
  }
  // The two texts differ in how the engine numbers the rows by itself; the closings are inserted
  // below without an idJornada and rely on it.
  if (!db.ExisteTabla(QStringLiteral("JornadaBancos")))
    db.EjecutarSQL(maria ? QStringLiteral("CREATE TABLE JornadaBancos (idJornada INT NOT NULL AUTO_INCREMENT PRIMARY "
                                          "KEY, idCB VARCHAR(20) NOT NULL, Fecha DATETIME NULL, RealizadoPor "
                                          "VARCHAR(60) NULL, SaldoInicial DECIMAL(19,4) NOT NULL DEFAULT 0, "
                                          "SaldoFinal DECIMAL(19,4) NOT NULL DEFAULT 0, Valido INT NOT NULL DEFAULT 0)")
                         : QStringLiteral("CREATE TABLE JornadaBancos (idJornada INTEGER PRIMARY KEY AUTOINCREMENT, "
                                          "idCB VARCHAR(20) NOT NULL, Fecha DATETIME NULL, RealizadoPor VARCHAR(60) "
                                          "NULL, SaldoInicial DECIMAL(19,4) NOT NULL DEFAULT 0, SaldoFinal "
                                          "DECIMAL(19,4) NOT NULL DEFAULT 0, Valido INT NOT NULL DEFAULT 0)"),
                   nullptr, callado);
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  // Accounts come before the closings and movements that name them. The closings that follow carry
  // a SaldoFinal of 1000 times the month, so the newest one, of 28 May, leaves 5000.
  for (int k = 1; k <= kCuentas; ++k)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES (?, 'DEF')"), nullptr,
                             {cuenta(k)}))
      BancoDosMotores::Abortar("the accounts", db);
  // Each account's closings, one a month; the newest valid one opens the period.
  for (int k = 1; k <= kCuentas; ++k)
    for (int mes = 1; mes <= 5; ++mes)
      if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO JornadaBancos (idCB, Fecha, RealizadoPor, SaldoInicial, "
                                              "SaldoFinal, Valido) VALUES (?, ?, 'ANA', 0, ?, 1)"),
                               nullptr, {cuenta(k), QDateTime(QDate(2026, mes, 28), QTime(9, 0)), 1000 * mes}))
        BancoDosMotores::Abortar("the closings", db);
  {
    InsercionEnBloqueDe<40> m(
        db,
        QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Entrada, Monto, Fecha, "
                       "FechaLiberacion, Documento, InfoAdic, Conciliado, Ventana, idCompania, idSedeCompania, "
                       "idJornada, Anulado) VALUES"),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, 'MOVIMIENTO DE PRUEBA', ?, 0, 'DEF', 'DEF', ?, ?)"));
    const QDateTime base(QDate(2026, 1, 1), QTime(8, 0));
    int abiertos = 0;
    // Everything in a row is derived from i, so both engines get the same data. Row 300 is an open
    // one of CB-01: a CHQ going out (300 % 3 is 0) of -310.00, dated 09:05 on 1 January. Row 14
    // belongs to CB-15 and is open because 14 % 7 is 0: a DEPEFE of 24.14.
    for (int i = 1; i <= kTotal; ++i) {
      // Every 100th row is an open one of the measured account; the others
      // are its closed ones or any row of the other accounts.
      const bool propio = i % 100 == 0 && abiertos < kAbiertos;
      if (propio) ++abiertos;
      const int k = propio ? 1 : 1 + i % kCuentas;
      // The k != 1 test keeps the measured account's other rows closed. Without it, its multiples
      // of 7 would also be open and the count would go over kAbiertos.
      const bool abierto = propio || (k != 1 && i % 7 == 0);
      const bool entrada = i % 3 != 0;
      const QDateTime fecha = base.addSecs(static_cast<qint64>(i) * 13);
      // A null idJornada is what marks a row as open. Measured rows have an i divisible by 100, so
      // they all take the later release date and 0 in Conciliado. Those divisible by 211 as well
      // are voided, 47 in all, which leaves 9,953 rows for the queries that ask for Anulado = 0.
      m.agregar({i, cuenta(k), entrada ? QStringLiteral("DEPEFE") : QStringLiteral("CHQ"), entrada ? 1 : 0,
                 QStringLiteral("%1%2.%3").arg(entrada ? "" : "-").arg(10 + i % 997).arg(i % 100, 2, 10, QLatin1Char('0')),
                 fecha, i % 5 == 0 ? fecha.addDays(200) : fecha, QString::number(i), i % 2, abierto ? QVariant() : QVariant(1 + i % 5),
                 i % 211 == 0 ? 1 : 0});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// Written by desnudo and read by cargar as a cross-check of the row count; -1 means that the bare
// SELECT has not run, and then the count is not checked.
int abiertosEsperados = -1;

void desnudo(benchmark::State& state, clsDB* db) {
  const QString sql = QStringLiteral(
      "SELECT idMovimiento, Fecha, FechaLiberacion, idOperacionBanco, Documento, InfoAdic, Beneficiario, Entrada, "
      "Monto, MontoComision, Retencion, Conciliado FROM MovimientoBancos WHERE idCB = ? AND idJornada IS NULL AND "
      "Anulado = 0 ORDER BY Fecha, idMovimiento");
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, {kCuenta}, {.soloAvance = true, .avisarError = false})) {
      state.SkipWithError("the bare SELECT failed");
      return;
    }
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      // The 12 is the number of columns in the SELECT above and has to change with it. Each value
      // is handed to DoNotOptimize so that the compiler cannot drop the reading.
      for (int c = 0; c < 12; ++c) benchmark::DoNotOptimize(rs.Valor(c));
      ++n;
    }
    abiertosEsperados = n;
  }
}

void cargar(benchmark::State& state, clsDB* db) {
  // The callback says yes to whatever number it is asked about, so it adds next to nothing to the
  // time measured.
  MovimientosBancoCuenta m(*db, sesion(), [](qint32) { return true; });
  for (auto _ : state) {
    const auto c = m.Cargar(kCuenta);
    // An empty result counts as a failure, and so does a list whose length differs from that of
    // the bare SELECT: a load that skipped rows would otherwise look fast.
    if (!c || (abiertosEsperados >= 0 && static_cast<int>(c->Filas.size()) != abiertosEsperados)) {
      state.SkipWithError("the load gave other rows");
      return;
    }
    benchmark::DoNotOptimize(c->Total);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_MovimientosBancoCuenta", llenar);
    // The bare SELECT is registered ahead of the load because it leaves the row count that cargar
    // compares with.
    bases.Registrar("BM_SelectIndexadoDesnudo", desnudo, benchmark::kMillisecond);
    bases.Registrar("BM_CargarMovimientosCuenta", cargar, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
