// The service order browser and the availability of a day, on SQLite and
// on MariaDB with the database of the shipped scripts.
//  - Browser, 15,000 orders of 500 customers: the first screen (the query
//    the filters compose with its row limit of 15000, read until the first
//    page of rows is in the list's model) against the floor of the bare
//    statement's first page (the same select with LIMIT 200, read through).
//  - Availability, 5,000 elements with their stock, 2,000 orders on the
//    day: the day's list against the floor of its one grouped SELECT run
//    bare and read through (the day's bookings alone are measured too, as
//    a reference).
// Goal: each within 1.5 times its floor on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "ordenes/ConsultaBrowseServicios.h"
#include "ordenes/DisponibilidadServicio.h"
#include "ordenes/ui/ModeloBrowseServicios.h"
#include "support/BancoDosMotores.h"

namespace {

// kOrdenesDia is a part of kOrdenes, not an addition to it: the first 2,000 orders inserted are
// the ones booked on kDia.
constexpr int kOrdenes = 15000, kClientes = 500, kElementos = 5000, kOrdenesDia = 2000, kPagina = 200;
const QDate kDia(2026, 5, 10);

// Each bulk inserter lives in its own block, so it is destroyed before the next table is written.
// The lines come last because they need the ids of the orders.
void llenar(clsDB& db) {
  {
    InsercionEnBloqueDe<200> c(db,
                               QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, "
                                              "DiasTolerancia, LimiteCredito, TipoCliente, PersoneriaCliente, "
                                              "VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
                                              "FacturarPuertoLibre) VALUES"),
                               QStringLiteral("(?, 1, ?, 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
    for (int i = 0; i < kClientes; ++i)
      c.agregar({QStringLiteral("C%1").arg(i), QStringLiteral("CLIENTE NUMERO %1").arg(i)});
  }
  db.EjecutarSQL(QStringLiteral("INSERT INTO OrdenServiciosStatus (idEstado, Titulo) VALUES (1, 'EN TALLER')"));
  {
    InsercionEnBloqueDe<200> o(db,
                               QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido, Abierto, "
                                              "Cerrado, ADomicilio, ServicioAbiertoEstadoActual, FechaCreacion, "
                                              "Agenda, AgendaFecha) VALUES"),
                               QStringLiteral("(?, ?, 1, ?, ?, 0, 1, ?, ?, ?)"));
    for (int i = 0; i < kOrdenes; ++i) {
      const bool delDia = i < kOrdenesDia;
      // Orders whose i is a multiple of 3 are not open, and those with a multiple of 5 are closed.
      // The creation date moves on one day every 40 orders, so 15,000 of them run from 1 January
      // 2025 to 10 January 2026. Outside the day's orders the booking date is NULL.
      o.agregar({QStringLiteral("C%1").arg(i % kClientes), QStringLiteral("P%1").arg(i), i % 3 != 0, i % 5 == 0,
                 QDateTime(QDate(2025, 1, 1).addDays(i / 40), QTime(9, 0)), delDia ? 1 : 0,
                 delDia ? QVariant(QDateTime(kDia, QTime(8, 0))) : QVariant()});
    }
  }
  db.EjecutarSQL(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, UsoInterno) VALUES "
                                "('ELEM', 'ELEMENTOS', 1)"));
  {
    InsercionEnBloqueDe<200> it(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES"),
                                QStringLiteral("(?, ?, 'ELEM')"));
    for (int i = 0; i < kElementos; ++i) it.agregar({QStringLiteral("E%1").arg(i), QStringLiteral("ELEMENTO %1").arg(i)});
  }
  {
    InsercionEnBloqueDe<200> k(db,
                               QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad) "
                                              "VALUES"),
                               QStringLiteral("(?, 'DEF', ?, 'UND', 2)"));
    // Stock of 2 in INV1 for each element and a second row in INV2 for one in four: 5,000 + 1,250
    // = 6,250 rows. The availability is asked for INV1 alone, so the INV2 rows are there to be
    // left out.
    for (int i = 0; i < kElementos; ++i) {
      k.agregar({QStringLiteral("INV1"), QStringLiteral("E%1").arg(i)});
      if (i % 4 == 0) k.agregar({QStringLiteral("INV2"), QStringLiteral("E%1").arg(i)});
    }
  }
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT MIN(idOrden) AS n FROM OrdenServicios")) || rs.Eof())
    BancoDosMotores::Abortar("the orders", db);
  // The first id is read instead of taken as 1. The lines then use primera + i, which relies on
  // the orders having received consecutive ids in the order they were inserted.
  const qint32 primera = rs.Entero(QStringLiteral("n"));
  InsercionEnBloqueDe<200> l(db, QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant) VALUES"),
                             QStringLiteral("(?, 1, ?, 1)"));
  // 2,000 orders with 3 lines each walk through the elements in turn. The 6,000 lines pass the
  // 5,000 elements, so the modulo starts over (i = 1666, j = 2 gives 5000, that is E0) and E0 to
  // E999 are booked twice.
  for (int i = 0; i < kOrdenesDia; ++i)
    for (int j = 0; j < 3; ++j) l.agregar({primera + i, QStringLiteral("E%1").arg((i * 3 + j) % kElementos)});
}

void pisoPrimeraPagina(benchmark::State& state, clsDB* db) {
  // The filter's own limit is set to 0 so that the page size is the limit that counts, and the
  // text is composed before the loop: the floor times the statement and not its composition.
  FiltroBrowseServicios f;
  f.limite = 0;
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      kPagina, ConsultaBrowseServicios::PorFiltro(db->Sintaxis(), f, nullptr).sql);
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    // Qt wants forward-only set before the statement is executed; it spares the driver from
    // keeping rows already passed.
    q.setForwardOnly(true);
    if (!q.exec(sql)) BancoDosMotores::Abortar("the first page", *db);
    int n = 0;
    while (q.next()) {
      // Each value is fetched and kept from the optimizer, so the floor pays for turning the
      // columns into QVariants as a reader of the rows would.
      for (int c = 0; c < 10; ++c) benchmark::DoNotOptimize(q.value(c));
      ++n;
    }
    // A short page would make the floor cheaper than it should be, so it stops the run.
    if (n != kPagina) BancoDosMotores::Abortar("the first page's rows", *db);
  }
}

// Unlike the floor, this one composes the query and builds an empty model in each iteration, as
// both belong to opening the browser.
void primeraPantalla(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    FiltroBrowseServicios f;  // "15000" at open
    const ConsultaBrowseServicios c = ConsultaBrowseServicios::PorFiltro(db->Sintaxis(), f, nullptr);
    ModeloBrowseServicios m;
    // The rows arrive in batches of one page and are moved into the model. Returning false after
    // the first batch ends the reading; with true it would go on through the 15,000 orders.
    c.Leer(db->Conexion(), ModeloBrowseServicios::kPagina, [&](std::vector<FilaBrowseServicio>&& filas) {
      m.Agregar(std::move(filas));
      return false;  // the first screen is there
    });
    // Holds only if the model's page size equals the kPagina of this file, so the floor and the
    // screen are known to cover the same 200 rows.
    if (m.rowCount() != kPagina) BancoDosMotores::Abortar("the first screen", *db);
  }
}

// The day's bookings alone (a reference figure, not the floor).
void reservasDelDia(benchmark::State& state, clsDB* db) {
  const QString sql = QStringLiteral(
                          "SELECT L.idItem, SUM(L.Cant) AS CantidadOcupada FROM OrdenServiciosDetalle L INNER JOIN "
                          "OrdenServicios O ON O.idOrden = L.idOrden WHERE O.Agenda = 1 AND O.Abierto = 1 AND "
                          "O.Valido = 1 AND O.AgendaFecha >= ? AND O.AgendaFecha < ? GROUP BY L.idItem");
  // The range is half open, from midnight of the day up to but not including the next midnight.
  // The seeded bookings are at 08:00 and fall inside; the query's Abierto = 1 then keeps 1,333 of
  // the 2,000 orders.
  const QVariantList v{QDateTime(kDia, QTime(0, 0)), QDateTime(kDia.addDays(1), QTime(0, 0))};
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, v, {.soloAvance = true})) BancoDosMotores::Abortar("the bookings", *db);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      benchmark::DoNotOptimize(rs.Texto(QStringLiteral("idItem")));
      ++n;
    }
    if (n == 0) BancoDosMotores::Abortar("the booked items", *db);
  }
}

// The floor: the day's one grouped statement, its values bound as the
// engine stores dates, read through with a bare query.
void pisoDisponibilidad(benchmark::State& state, clsDB* db) {
  // The SQL text comes from the same class that is measured below, so both run one statement and
  // the difference is what the class adds around it.
  DisponibilidadServicio d(*db);
  const QString sql = d.Sentencia(DisponibilidadServicio::Restriccion::ElementosOcupar,
                                  DisponibilidadServicio::Pestana::Disponibles);
  const bool sqlite = db->SintaxisSQL() == esSQL_SQLite;
  QVariantList v;
  // On SQLite the dates are compared as text, so they must be bound in the very format of the
  // stored ones, such as 2026-05-10 00:00:00. The order of the list is kept because the
  // placeholders are positional.
  for (const QVariant& x : DisponibilidadServicio::Valores(kDia, QStringLiteral("INV1")))
    v << (sqlite && x.typeId() == QMetaType::QDateTime ? QVariant(x.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : x);
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    // Prepared again in each iteration, so the cost of preparing counts in the floor too.
    if (!q.prepare(sql)) BancoDosMotores::Abortar("the grouped select", *db);
    for (const QVariant& x : v) q.addBindValue(x);
    if (!q.exec()) BancoDosMotores::Abortar("the grouped select", *db);
    int n = 0;
    while (q.next()) {
      for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(q.value(c));
      ++n;
    }
    // An empty result would mean that the seeded data and the filter do not meet, and the time
    // would say nothing.
    if (n == 0) BancoDosMotores::Abortar("the day's items", *db);
  }
}

void disponibilidad(benchmark::State& state, clsDB* db) {
  // The object and the vector outlive the iterations, so the loop times the query and the filling
  // of the list, not their construction.
  DisponibilidadServicio d(*db);
  std::vector<DisponibilidadServicio::Fila> filas;
  for (auto _ : state) {
    if (!d.Consultar(kDia, DisponibilidadServicio::Restriccion::ElementosOcupar,
                     DisponibilidadServicio::Pestana::Disponibles, QStringLiteral("INV1"), filas, false) ||
        filas.empty())
      BancoDosMotores::Abortar("the day's list", *db);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // In a block of its own so that the databases are gone before Shutdown and before the
    // application object is destroyed.
    BancoDosMotores bases("bench_NavegadorServicios", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      // The same fixed count for the five benchmarks, 30 iterations in 3 repetitions, so a floor
      // and its counterpart rest on equal samples.
      b->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoPrimeraPagina", pisoPrimeraPagina, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PrimeraPantallaNavegador", primeraPantalla, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_ReservasDelDia", reservasDelDia, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PisoDisponibilidad", pisoDisponibilidad, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_Disponibilidad", disponibilidad, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
