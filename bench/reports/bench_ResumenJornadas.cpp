// The cash-day summary (124) over a year of cash days of three registers
// (1,095 days, 60 movements each: 65,700 movements, a sale paid in two
// movements now and then), on SQLite and on MariaDB: the program's query
// for the whole year, one line per day, read to its end, against its bare
// query: the same summary written by hand, with its values as literals and
// the operations left out by one NOT IN. Goal: within 1.2 times the bare
// query. For reference, the program's query counting movements instead of
// distinct documents shows what counting each document once costs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "InsercionEnBloque.h"
#include "builders/RamaResumenJornadasCaja.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "support/BancoDosMotores.h"

namespace {

// Fills both databases once through llenar and then times three SQL texts for the same year of
// cash days. Each timed function only supplies its text and values; leer opens the query, walks
// its rows and rejects a run that doesn't give one line per cash day. The three texts must
// therefore alias the two columns that leer reads by name. The constants here size the filling,
// the date range and the row check together, but the dates written into desnuda's SQL don't follow
// them.
constexpr int kCajas = 3;
constexpr int kDias = 365;
constexpr int kMovimientosDia = 60;
const QDate kPrimerDia(2026, 1, 1);
const char* const kFormas[] = {"EFECTIVO", "TDEBITO", "TCREDITO", "CHEQUE"};

// A row of a code table the movements name, unless the shipped rows
// have it.
void Codigo(clsDB& db, const QString& tabla, const QString& columna, const QString& codigo, const QString& insercion) {
  // The table and column names are joined into the text because SQL can't bind identifiers; the
  // code itself is bound.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla +
                               QStringLiteral(" WHERE ") + columna + QStringLiteral(" = ?"),
                       {codigo}, {.soloAvance = true, .avisarError = false}))
    BancoDosMotores::Abortar("reading the codes", db);
  // An existing code is left as it stands, so shipped rows keep their own description and flags.
  if (!rs.Eof()) return;
  // The code is bound twice, as key and as description, so an insertion passed here must have
  // exactly two placeholders.
  if (!db.EjecutarSQLParam(insercion, nullptr, {codigo, codigo})) BancoDosMotores::Abortar("the codes", db);
}

// Writes the codes first, then days and movements inside one transaction, so that rows come after
// the rows they name. A failure at a checked step ends in Abortar.
void llenar(clsDB& db) {
  for (int caja = 0; caja < kCajas; ++caja)
    Codigo(db, QStringLiteral("Cajas"), QStringLiteral("idCaja"), QStringLiteral("C%1").arg(caja),
           QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES (?, ?)"));
  for (const char* o : {"APERTURA", "CIERRE", "VENTA", "COMPRA", "ABONO", "PAGO"})
    Codigo(db, QStringLiteral("OperacionCaja"), QStringLiteral("idOperacionCaja"), QLatin1String(o),
           QStringLiteral("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES (?, ?, 0, "
                          "0)"));
  for (const char* f : kFormas)
    Codigo(db, QStringLiteral("FormasDePago"), QStringLiteral("idFormaDePago"), QLatin1String(f),
           QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, Sistema) VALUES (?, ?, 0)"));
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  // The days first: every movement names its day.
  {
    // The batch lives in its own scope, so it is destroyed before the movements begin; the
    // movements' batch likewise ends before the commit.
    InsercionEnBloqueDe<100> jornadas(db,
                                      QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, "
                                                     "idSedeCompania, FechaApertura, FechaCierre) VALUES"),
                                      QStringLiteral("(?, ?, 'DEF', 'DEF', ?, ?)"));
    for (int dia = 0; dia < kDias; ++dia)
      for (int caja = 0; caja < kCajas; ++caja) {
        // A day opens at 8:00 and closes at 20:00 on the same date, so its closing time never
        // slips into the next day or out of the year.
        const QDateTime apertura(kPrimerDia.addDays(dia), QTime(8, 0));
        // Days are numbered from 1 without gaps: dia 2, caja 1 gives 2 * 3 + 1 + 1 = 8, and the
        // last one is 364 * 3 + 2 + 1 = 1095.
        jornadas.agregar({dia * kCajas + caja + 1, QStringLiteral("C%1").arg(caja), apertura,
                          apertura.addSecs(12 * 3600)});
      }
  }
  {
    InsercionEnBloqueDe<100> movimientos(
        db,
        QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idJornada, idCaja, idOperacionCaja, idFormaDePago, "
                       "Entrada, Monto, Anulado, idVenta, idCompra, idMovimientoCuenta, idCuenta, idCompania, "
                       "idSedeCompania) VALUES"),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 'DEF', 'DEF')"));
    // A null that still carries the integer type, for the document columns a movement doesn't use.
    // The summaries tell the kinds of movement apart by which of these columns is not null.
    const QVariant nulo(QMetaType(QMetaType::Int));
    int id = 0, venta = 0;
    for (int dia = 0; dia < kDias; ++dia) {
      for (int caja = 0; caja < kCajas; ++caja) {
        // Must stay the same formula as in the days' loop, or movements would join to another
        // register's day or to none.
        const int jornada = dia * kCajas + caja + 1;
        const QString idCaja = QStringLiteral("C%1").arg(caja);
        for (int m = 0; m < kMovimientosDia; ++m) {
          ++id;
          // The form follows m, not the operation, so sales, purchases and payments are spread
          // over the four forms; CHEQUE is the one that falls into the "otros" sum.
          const QString forma = QLatin1String(kFormas[m % 4]);
          if (m == 0) {
            // Opening and closing, 100 and -100, carry no document. The summary leaves both out,
            // so 58 of the day's 60 movements count.
            movimientos.agregar({id, jornada, idCaja, QStringLiteral("APERTURA"), forma, 1, 100, nulo, nulo, nulo,
                                 nulo});
          } else if (m == kMovimientosDia - 1) {
            movimientos.agregar({id, jornada, idCaja, QStringLiteral("CIERRE"), forma, 0, -100, nulo, nulo, nulo,
                                 nulo});
          } else if (m % 10 == 1) {
            // The movement's own id serves as document number, so each purchase is a distinct
            // document; ABONO and PAGO do the same in their columns. A day has six of each.
            movimientos.agregar({id, jornada, idCaja, QStringLiteral("COMPRA"), forma, 0, -15, nulo, id, nulo, nulo});
          } else if (m % 10 == 2) {
            movimientos.agregar({id, jornada, idCaja, QStringLiteral("ABONO"), forma, 1, 12, nulo, nulo, id, nulo});
          } else if (m % 10 == 3) {
            movimientos.agregar({id, jornada, idCaja, QStringLiteral("PAGO"), forma, 0, -9, nulo, nulo, nulo, id});
          } else {
            // Every third sale is paid in two movements.
            if (m % 3 != 0) ++venta;
            // A movement whose m divides by 3 repeats the sale before it: m = 4 and 5 pay sales 1
            // and 2, and m = 6 pays 2 again. A day's 40 sale movements thus pay 27 sales. Since m
            // = 4 opens a new sale, none spans two days.
            movimientos.agregar({id, jornada, idCaja, QStringLiteral("VENTA"), forma, 1, 25, venta, nulo, nulo, nulo});
          }
        }
      }
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// The program's query for the year, one line per day, in company DEF.
ConsultaListadoReporte Consulta(clsDB& db) {
  AlcanceCompania alcance;
  alcance.CompaniaCodigo = QStringLiteral("DEF");
  alcance.CompaniaSede = QStringLiteral("DEF");
  ConsultaListadoReporte q;
  // The upper bound is the last day, 31 December, at midnight, while its registers close at 20:00.
  // If it were applied literally those three days would be lost, and the row check in leer would
  // report it.
  RamaResumenJornadasCaja::Consulta(db.Sintaxis(), alcance, QDateTime(kPrimerDia, QTime(0, 0)),
                                    QDateTime(kPrimerDia.addDays(kDias - 1), QTime(0, 0)), false, q);
  return q;
}

// Opening the query is timed along with reading it, since the recordset is created anew in each
// iteration.
void leer(benchmark::State& state, clsDB* db, const QString& sql, const QVariantList& valores) {
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) {
      // SkipWithError only marks the run as failed, so the function has to return by itself.
      state.SkipWithError(qPrintable(QStringLiteral("the query failed: ") + db->UltimoError().text()));
      return;
    }
    qint64 filas = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      // The values are handed to DoNotOptimize so that the compiler can't drop the reading of
      // them.
      benchmark::DoNotOptimize(rs.Valor(QStringLiteral("cpoTotalJornada")));
      benchmark::DoNotOptimize(rs.Valor(QStringLiteral("cpoNumeroVentas")));
      ++filas;
    }
    // 365 days by 3 registers make 1,095 lines. A query that lost or split days would do different
    // work, and its time couldn't be compared.
    if (filas != kDias * kCajas) {
      state.SkipWithError("not every cash day was read");
      return;
    }
  }
}

void programa(benchmark::State& state, clsDB* db) {
  // Built before the loop, so the time covers running and reading the query but not composing its
  // text.
  const ConsultaListadoReporte q = Consulta(*db);
  leer(state, db, q.SQL(), q.Valores());
}

// The same summary as written by hand.
void desnuda(benchmark::State& state, clsDB* db) {
  // The fragment starts with a comma, so it must follow another column. ELSE 0 makes a day without
  // matching movements sum to 0 rather than NULL.
  const auto suma = [](const QString& condicion, const QString& alias) {
    return QStringLiteral(", SUM(CASE WHEN ") + condicion + QStringLiteral(" THEN MC.Monto ELSE 0 END) ") + alias;
  };
  QString sql = QStringLiteral("SELECT JC.idJornada cpoCodigoJornada, JC.FechaCierre cpoFechaCierreJornada");
  sql += suma(QStringLiteral("MC.idFormaDePago = 'EFECTIVO'"), QStringLiteral("cpoSumaMontoEfectivo"));
  sql += suma(QStringLiteral("MC.idFormaDePago = 'TDEBITO'"), QStringLiteral("cpoSumaMontoTDebito"));
  sql += suma(QStringLiteral("MC.idFormaDePago = 'TCREDITO'"), QStringLiteral("cpoSumaMontoTCredito"));
  // Repeats amounts already in the two card columns, so the total is summed on its own and not
  // from these columns.
  sql += suma(QStringLiteral("MC.idFormaDePago IN ('TCREDITO', 'TDEBITO')"), QStringLiteral("cpoSumaMontoTDebitoTCredito"));
  // The test is inverted on purpose of NULL: a movement without a form fails the IN, lands in ELSE
  // and counts among the others, where a NOT IN would lose it.
  sql += QStringLiteral(", SUM(CASE WHEN MC.idFormaDePago IN ('EFECTIVO', 'TDEBITO', 'TCREDITO') THEN 0 ELSE "
                        "MC.Monto END) cpoSumaMontoOtros, SUM(MC.Monto) cpoTotalJornada");
  sql += suma(QStringLiteral("MC.idVenta IS NOT NULL"), QStringLiteral("cpoSumaMontoVentas"));
  // COUNT(DISTINCT) skips nulls, so movements of other kinds need no condition to stay out.
  sql += QStringLiteral(", COUNT(DISTINCT MC.idVenta) cpoNumeroVentas");
  sql += suma(QStringLiteral("MC.idCompra IS NOT NULL"), QStringLiteral("cpoSumaMontoCompras"));
  sql += QStringLiteral(", COUNT(DISTINCT MC.idCompra) cpoNumeroCompras");
  sql += suma(QStringLiteral("MC.idMovimientoCuenta IS NOT NULL"), QStringLiteral("cpoSumaMontoAbonos"));
  sql += QStringLiteral(", COUNT(DISTINCT MC.idMovimientoCuenta) cpoNumeroAbonos");
  sql += suma(QStringLiteral("MC.idCuenta IS NOT NULL"), QStringLiteral("cpoSumaMontoPagos"));
  sql += QStringLiteral(", COUNT(DISTINCT MC.idCuenta) cpoNumeroPagos");
  // The upper limit is exclusive, which takes in closings at any hour of 31 December. FechaCierre
  // joins the grouping because it is selected without an aggregate.
  sql += QStringLiteral(
      " FROM JornadaCaja JC INNER JOIN MovimientoCaja MC ON MC.idJornada = JC.idJornada WHERE JC.idCompania = 'DEF' "
      "AND JC.idSedeCompania = 'DEF' AND JC.FechaCierre >= '2026-01-01 00:00:00' AND JC.FechaCierre < '2027-01-01 "
      "00:00:00' AND MC.Anulado = 0 AND MC.idOperacionCaja NOT IN ('APERTURA', 'CIERRE', 'RETIROCAJA') GROUP BY "
      "JC.idJornada, JC.FechaCierre ORDER BY JC.idJornada");
  leer(state, db, sql, {});
}

// The same SELECT counting the movements of each kind rather than the
// distinct documents they pay.
void base(benchmark::State& state, clsDB* db) {
  const ConsultaListadoReporte q = Consulta(*db);
  QString sql = q.SQL();
  // If the builder's text changed, the replacement could miss some counts and this run would time
  // nearly the same query under another name, so it stops instead.
  if (sql.count(QStringLiteral("COUNT(DISTINCT ")) != 4) {
    state.SkipWithError("the distinct counts were not found");
    return;
  }
  // Only the word DISTINCT goes, so parentheses, placeholders and grouping stay valid. The count
  // of sales in a day rises from 27 to 40, while the lines remain 1,095.
  sql.replace(QStringLiteral("COUNT(DISTINCT "), QStringLiteral("COUNT("));
  leer(state, db, sql, q.Valores());
}

// Asks for at least two seconds of measuring per benchmark; the bool is part of the signature and
// isn't used.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(2.0); }

}  // namespace

int main(int argc, char** argv) {
  // Qt's SQL drivers are plugins and need the application object to exist before a database is
  // opened.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner scope destroys the databases before Shutdown and while the application object
    // still exists.
    BancoDosMotores bases("bench_ResumenJornadas", llenar);
    bases.Registrar("BM_ConsultaDesnuda", desnuda, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_MismaConsultaContandoMovimientos", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_ResumenJornadasCaja", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
