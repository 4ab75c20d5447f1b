// The clinic's reception, on SQLite and on MariaDB with the database of the
// shipped scripts.
//  - Lists: 300 open attentions (and 3,000 settled ones) of 300 patients
//    with their histories and activities: LlenarListas against the floor of
//    its one statement run bare and read through.
//  - Today's appointments among 100,000 of a year and two companies:
//    CitasHoy against the floor of the bare range on the appointments'
//    index (company and start); beside it, the reference figure of its own
//    statement (the range less the appointments an attention took) run bare.
// Goal: each within 1.5 times its floor on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "InsercionEnBloque.h"
#include "clinica/ColaAtenciones.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kAbiertas = 300, kFiniquitadas = 3000, kCitas = 100000;
// A fixed day inside the year that llenar spreads the appointments over, so the range finds rows
// whatever the date of the run.
const QDate kHoy(2026, 6, 15);

// Loads the tables in bulk. The braces end the life of one inserter before the next table is
// begun. The counts here are the ones the benchmarks check later, so both sides have to change
// together.
void llenar(clsDB& db) {
  db.EjecutarSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS ClientesPacientes (idCliente VARCHAR(20) NOT NULL, "
                                "idPaciente VARCHAR(20) NOT NULL, PRIMARY KEY (idCliente, idPaciente))"));
  db.EjecutarSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS ServiciosHistorias (CodigoHistoria INTEGER, idHistoria "
                                "INTEGER, idCliente VARCHAR(20), idPaciente VARCHAR(20), Activa SMALLINT)"));
  db.EjecutarSQL(QStringLiteral("CREATE INDEX IX_BancoHistorias ON ServiciosHistorias (idCliente, idPaciente)"));
  {
    InsercionEnBloqueDe<200> c(db,
                               QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, "
                                              "DiasTolerancia, LimiteCredito, TipoCliente, PersoneriaCliente, "
                                              "VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
                                              "FacturarPuertoLibre) VALUES"),
                               QStringLiteral("(?, 1, ?, 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
    for (int i = 0; i < kAbiertas; ++i) c.agregar({QStringLiteral("C%1").arg(i), QStringLiteral("CLIENTE %1").arg(i)});
  }
  {
    InsercionEnBloqueDe<200> p(db, QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES"),
                               QStringLiteral("(?, 'P')"));
    for (int i = 0; i < kAbiertas; ++i) p.agregar({QStringLiteral("C%1").arg(i)});
  }
  {
    InsercionEnBloqueDe<200> h(db,
                               QStringLiteral("INSERT INTO ServiciosHistorias (CodigoHistoria, idHistoria, idCliente, "
                                              "idPaciente, Activa) VALUES"),
                               QStringLiteral("(?, ?, ?, 'P', ?)"));
    // Two histories per client, the second one active: i = 6 and 7 both go to C3, with codes 7 and
    // 8 and Activa 0 and 1. A join that ignores Activa would therefore double the rows.
    for (int i = 0; i < kAbiertas * 2; ++i) h.agregar({i + 1, 1000 + i, QStringLiteral("C%1").arg(i / 2), i % 2});
  }
  {
    InsercionEnBloqueDe<50> a(db,
                              QStringLiteral("INSERT INTO tlvActividades (idActividad, Descripcion, PrepagarNivel, MRU) "
                                             "VALUES"),
                              QStringLiteral("(?, ?, 0, 0)"));
    for (int i = 0; i < 20; ++i) a.agregar({QStringLiteral("A%1").arg(i), QStringLiteral("ACTIVIDAD %1").arg(i)});
  }
  {
    InsercionEnBloqueDe<200> a(db,
                               QStringLiteral("INSERT INTO AtencionClientePaciente (idCompania, idCliente, idPaciente, "
                                              "Posicion, FechaHoraEspera, FechaHoraAtendido, Mesa, idActividad, "
                                              "idMovimientoCuenta, Finiquitado) VALUES"),
                               QStringLiteral("('DEF', ?, 'P', ?, ?, ?, ?, ?, ?, ?)"));
    // The first 300 rows are the open ones, one per client; the 3,000 settled rows go round the
    // same clients ten more times. Posicion cycles through 0, 1 and 2, so the open ones split into
    // 100 for each value. Row 7 is client C7, position 1, waiting since 08:00:49, with activity A7
    // and a NULL account movement, as only multiples of 4 carry one.
    for (int i = 0; i < kAbiertas + kFiniquitadas; ++i)
      a.agregar({QStringLiteral("C%1").arg(i % kAbiertas), i % 3, QDateTime(kHoy, QTime(8, 0).addSecs(i * 7)),
                 QDateTime(kHoy, QTime(9, 0)), QStringLiteral("U%1").arg(i % 9), QStringLiteral("A%1").arg(i % 20),
                 i % 4 == 0 ? QVariant(i) : QVariant(), i >= kAbiertas});
  }
  InsercionEnBloqueDe<200> c(db,
                             QStringLiteral("INSERT INTO tlvCitas (idCompania, idCliente, idPaciente, idActividad, "
                                            "FechaInicio, FechaFin) VALUES"),
                             QStringLiteral("(?, ?, 'P', 'A1', ?, ?)"));
  for (int i = 0; i < kCitas; ++i) {
    // The day advances with i, and each full turn of 365 starts two minutes later. With 100,000
    // rows the last turn is 273, which starts at 16:06, so the modulo of 12 hours is not reached.
    // kHoy is day 165 counted from 0 and receives 274 appointments.
    const QDateTime inicio(QDate(2026, 1, 1).addDays(i % 365), QTime(7, 0).addSecs((i / 365) * 120 % 43200));
    // The company alternates with i. As 365 is odd, a given day also alternates from one turn to
    // the next: on kHoy, i = 165 goes to OTRA and i = 530 to DEF at 07:02, which leaves 137 rows
    // for DEF.
    c.agregar({i % 2 == 0 ? QStringLiteral("DEF") : QStringLiteral("OTRA"), QStringLiteral("C%1").arg(i % kAbiertas),
               inicio, inicio.addSecs(900)});
  }
}

// Gives a range limit the form its engine compares. SQLite has no date type, so the limit goes as
// text with the year first, which sorts in time order; the other engine receives the QDateTime
// itself.
QVariant fecha(clsDB* db, const QDateTime& d) {
  return db->SintaxisSQL() == esSQL_SQLite ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(d);
}

// Takes the statement from ColaAtenciones, so the floor follows a change made to it there. The
// text is built outside the loop, while preparing, running and reading are timed.
void pisoListas(benchmark::State& state, clsDB* db) {
  const QString sql = ColaAtenciones::SQLListas(db->Sintaxis(), true);
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) BancoDosMotores::Abortar("the lists' select", *db);
    q.addBindValue(QStringLiteral("DEF"));
    if (!q.exec()) BancoDosMotores::Abortar("the lists' select", *db);
    int n = 0;
    while (q.next()) {
      // Reads 15 columns by position, so that fetching the values is part of the floor.
      for (int k = 0; k < 15; ++k) benchmark::DoNotOptimize(q.value(k));
      ++n;
    }
    // The settled rows have to stay out: a count other than 300 means that the filter or the joins
    // changed the set, and the time would not be comparable.
    if (n != kAbiertas) BancoDosMotores::Abortar("the open attentions", *db);
  }
}

// Times the whole call, with new lists in each pass so that nothing piles up. The queue object is
// built once, outside the timing.
void llenarListas(benchmark::State& state, clsDB* db) {
  ColaAtenciones c(*db, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"));
  for (auto _ : state) {
    ColaAtenciones::Listas l;
    // An open attention has to land in exactly one of the three lists for the sizes to add up to
    // 300.
    if (!c.LlenarListas(l) || l[0].size() + l[1].size() + l[2].size() != kAbiertas)
      BancoDosMotores::Abortar("LlenarListas", *db);
    benchmark::DoNotOptimize(l);
  }
}

// The range is half open, from midnight of kHoy up to but not including the next midnight, so an
// appointment at 00:00 of the following day stays out. The limits are converted once, before the
// timing starts.
void pisoCitasHoy(benchmark::State& state, clsDB* db) {
  const QVariantList v{QStringLiteral("DEF"), fecha(db, QDateTime(kHoy, QTime(0, 0))),
                       fecha(db, QDateTime(kHoy.addDays(1), QTime(0, 0)))};
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT idCita FROM tlvCitas WHERE idCompania = ? AND FechaInicio >= ? AND "
                                  "FechaInicio < ?")))
      BancoDosMotores::Abortar("the range", *db);
    for (const QVariant& x : v) q.addBindValue(x);
    if (!q.exec()) BancoDosMotores::Abortar("the range", *db);
    int n = 0;
    while (q.next()) {
      benchmark::DoNotOptimize(q.value(0));
      ++n;
    }
    // Only an empty result is rejected; the number of rows is not compared with what llenar wrote.
    if (n == 0) BancoDosMotores::Abortar("today's appointments", *db);
  }
}

// The same range with the exclusion of the appointments an attention took,
// run bare: what CitasHoy's one statement costs the engine, a reference
// figure.
void pisoExclusion(benchmark::State& state, clsDB* db) {
  const QVariantList v{QStringLiteral("DEF"), fecha(db, QDateTime(kHoy, QTime(0, 0))),
                       fecha(db, QDateTime(kHoy.addDays(1), QTime(0, 0)))};
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    // The LEFT JOIN leaves ATP.idCita NULL where no attention points to the appointment, and the
    // last condition keeps just those rows. The limits are the ones of pisoCitasHoy, so the
    // difference between both figures is the cost of the exclusion.
    if (!q.prepare(QStringLiteral("SELECT CI.idCita FROM tlvCitas CI LEFT JOIN AtencionClientePaciente ATP ON "
                                  "(ATP.idCita = CI.idCita) WHERE CI.idCompania = ? AND CI.FechaInicio >= ? AND "
                                  "CI.FechaInicio < ? AND ATP.idCita IS NULL")))
      BancoDosMotores::Abortar("the range with the exclusion", *db);
    for (const QVariant& x : v) q.addBindValue(x);
    if (!q.exec()) BancoDosMotores::Abortar("the range with the exclusion", *db);
    int n = 0;
    while (q.next()) {
      benchmark::DoNotOptimize(q.value(0));
      ++n;
    }
    if (n == 0) BancoDosMotores::Abortar("today's free appointments", *db);
  }
}

// Asks for the same day and company as pisoCitasHoy, which makes the two times comparable. The
// vector is new in each pass, so the check for an empty one cannot be met by rows of an earlier
// pass.
void citasHoy(benchmark::State& state, clsDB* db) {
  ColaAtenciones c(*db, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"));
  for (auto _ : state) {
    QVector<qint32> citas;
    if (!c.CitasHoy(kHoy, citas) || citas.isEmpty()) BancoDosMotores::Abortar("CitasHoy", *db);
    benchmark::DoNotOptimize(citas);
  }
}

// The search window's query (with the names), a reference figure.
void citasHoyVentana(benchmark::State& state, clsDB* db) {
  ColaAtenciones c(*db, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"));
  // The text is complete, with no values left to bind, and is built once so that only opening the
  // recordset is timed.
  const QString sql = c.SQLCitasHoy(kHoy);
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRs(rs, sql) || rs.Eof()) BancoDosMotores::Abortar("the search window's query", *db);
    benchmark::DoNotOptimize(rs.RecordCount());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's database drivers are plugins and need the application object, so it comes before the
  // databases and outlives them.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_Atencion", llenar);
    // The iterations are fixed at 100, so the floors and the calls they are compared with do equal
    // numbers of passes; of the three repetitions only the aggregates are printed. The bool is
    // ignored, so its value does not change the settings.
    const auto ajustes = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoListasAtencion", pisoListas, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_LlenarListas", llenarListas, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_PisoCitasHoy", pisoCitasHoy, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_PisoExclusion", pisoExclusion, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_CitasHoy", citasHoy, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_CitasHoyVentana", citasHoyVentana, benchmark::kMicrosecond, ajustes);
    // Comes after the registrations, since it runs what has been registered.
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
