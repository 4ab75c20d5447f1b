// The staff activity (84) and the service relation (91) over 20,000
// instalments (2,000 invoiced service orders of five lines, two
// instalments a line, one server an instalment), on SQLite and on
// MariaDB: each report's query as the branch composes it, with a services
// filter that keeps every row, read to its end, against its natural
// baseline: the same SELECT over the same tables and columns without the
// WHERE and the ORDER BY. Goal: within 1.2 times the baseline. Also the
// composing of the four service listings' statements (84, 91, 106, 96).
#include <benchmark/benchmark.h>

#include "../support/LecturaCompleta.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "InsercionEnBloque.h"
#include "builders/RamaActividadServicios.h"
#include "builders/RamaListadoGeneralServicios.h"
#include "clsRecordset.h"
#include "dialogs/FiltroServicios.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kOrdenes = 2000;
constexpr int kLineas = 5;
constexpr int kCuotas = 2;
constexpr int kTotalCuotas = kOrdenes * kLineas * kCuotas;
constexpr int kServidores = 10;
constexpr int kItems = 10;
const QDate kInicio(2026, 3, 1);
const QDate kFin(2026, 3, 31);

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE')")))
    BancoDosMotores::Abortar("the customer", db);
  {
    InsercionEnBloqueDe<50> personal(
        db, QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Servicio) VALUES"),
        QStringLiteral("(?, ?, ?, 1)"));
    for (int s = 0; s < kServidores; ++s) {
      const QString id = QStringLiteral("S%1").arg(s);
      personal.agregar({id, id, QStringLiteral("SERVIDOR ") + id});
    }
    InsercionEnBloqueDe<50> items(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                                  QStringLiteral("(?, ?)"));
    for (int i = 0; i < kItems; ++i) items.agregar({QStringLiteral("SRV%1").arg(i), QStringLiteral("SERVICIO")});
  }
  {
    InsercionEnBloqueDe<100> ventas(db,
                                    QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, "
                                                   "idCliente, idUsuario, VentaRealizada, Anulado, "
                                                   "FechaValidacion) VALUES"),
                                    QStringLiteral("(?, 'DEF', 'DEF', 'C1', 'DEF', 1, 0, ?)"));
    InsercionEnBloqueDe<100> documentos(
        db, QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, Fecha) VALUES"),
        QStringLiteral("(?, ?, 0, ?, ?)"));
    InsercionEnBloqueDe<100> ordenes(db,
                                     QStringLiteral("INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, "
                                                    "idVenta, Cerrado, Valido, Abierto, FechaCreacion) VALUES"),
                                     QStringLiteral("(?, 'C1', 'PACIENTE', ?, 1, 1, 1, ?)"));
    for (int o = 1; o <= kOrdenes; ++o) {
      const QDateTime dia(kInicio.addDays(o % 30), QTime(8, 0).addSecs(o));
      ventas.agregar({o, dia});
      documentos.agregar({o, o, o, dia});
      ordenes.agregar({o, o, dia});
    }
  }
  {
    InsercionEnBloqueDe<100> lineas(db,
                                    QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, "
                                                   "idOrden, Tipo, idItem, Cant, PrecioTotalNeto) VALUES"),
                                    QStringLiteral("(?, ?, 0, ?, 1, 100)"));
    InsercionEnBloqueDe<100> cuotas(db,
                                    QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, "
                                                   "idCuota, MontoCuota, CostoBase, CostoInsumos, CostoLab, "
                                                   "UtilidadServidores, UtilidadEmpresa) VALUES"),
                                    QStringLiteral("(?, ?, 50, 10, 5, 5, 20, 10)"));
    InsercionEnBloqueDe<100> personal(db,
                                      QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal "
                                                     "(idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
                                                     "MontoCalculado) VALUES"),
                                      QStringLiteral("(?, ?, ?, 'ROL', 20)"));
    // Every line is written before the instalments that name it.
    for (int linea = 1; linea <= kOrdenes * kLineas; ++linea)
      lineas.agregar({linea, 1 + (linea - 1) / kLineas, QStringLiteral("SRV%1").arg(linea % kItems)});
    lineas.vaciar();
    for (int linea = 1; linea <= kOrdenes * kLineas; ++linea)
      for (int c = 1; c <= kCuotas; ++c) cuotas.agregar({linea, c});
    cuotas.vaciar();
    for (int linea = 1; linea <= kOrdenes * kLineas; ++linea)
      for (int c = 1; c <= kCuotas; ++c)
        personal.agregar({linea, c, QStringLiteral("S%1").arg((linea + c) % kServidores)});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// A services filter that keeps every row: every instalment of the orders
// created in the month, open or not.
QString Filtro(const clsSQLSyntaxEngine& s) {
  FiltroServicios::Seleccion seleccion;
  seleccion.posicion[FiltroServicios::kAbierta] = 0;
  seleccion.fechaVentasRecibos = false;
  FiltroServicios::Contexto c;
  c.desde = kInicio;
  c.hasta = kFin;
  return FiltroServicios::Condicion(s, seleccion, c);
}

void leer(benchmark::State& state, clsDB* db, const QString& sql, const QVariantList& valores) {
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) {
      state.SkipWithError(qPrintable(QStringLiteral("the query failed: ") + db->UltimoError().text()));
      return;
    }
    // Every value of every row, as the design reads them.
    qint64 leidos = 0;
    const qint64 filas = LeerHastaElFin(rs, leidos);
    benchmark::DoNotOptimize(leidos);
    if (filas != kTotalCuotas) {
      state.SkipWithError("not every instalment was read");
      return;
    }
  }
}

void programa(benchmark::State& state, clsDB* db, int numero) {
  const ConsultaListadoReporte q = RamaActividadServicios::Consulta(db->Sintaxis(), numero, Filtro(db->Sintaxis()));
  leer(state, db, q.SQL(), q.Valores());
}

// The same SELECT and joins without the WHERE and its ORDER BY.
void base(benchmark::State& state, clsDB* db, int numero) {
  const ConsultaListadoReporte q = RamaActividadServicios::Consulta(db->Sintaxis(), numero, Filtro(db->Sintaxis()));
  const qsizetype donde = q.SQL().indexOf(QStringLiteral(" WHERE "));
  if (donde < 0 || q.SQL().indexOf(QStringLiteral(" WHERE "), donde + 1) >= 0) {
    state.SkipWithError("the query's WHERE was not found once");
    return;
  }
  leer(state, db, q.SQL().left(donde), {});
}

void Actividad(benchmark::State& state, clsDB* db) { programa(state, db, RamaActividadServicios::kActividadPersonal); }
void ActividadBase(benchmark::State& state, clsDB* db) { base(state, db, RamaActividadServicios::kActividadPersonal); }
void Relacion(benchmark::State& state, clsDB* db) { programa(state, db, RamaActividadServicios::kRelacionServicios); }
void RelacionBase(benchmark::State& state, clsDB* db) { base(state, db, RamaActividadServicios::kRelacionServicios); }

// Composing each of the four service listings' statements, with no round
// trip to the database: well under a millisecond.
void Componer(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  const QString filtro = Filtro(s);
  const RamaListadoGeneralServicios::Periodo periodo{QDateTime(kInicio, QTime(0, 0)), QDateTime(kFin, QTime(0, 0))};
  for (auto _ : state) {
    for (int numero : {RamaActividadServicios::kActividadPersonal, RamaActividadServicios::kRelacionServicios,
                       RamaActividadServicios::kRelacionInsumos})
      benchmark::DoNotOptimize(RamaActividadServicios::Consulta(s, numero, filtro, 7).SQL());
    QString descriptor = QStringLiteral("Marzo 2026");
    benchmark::DoNotOptimize(
        RamaListadoGeneralServicios::Consulta(s, periodo, QStringLiteral("CL1"), 2, descriptor).SQL());
  }
}

void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(1.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ActividadServicios", llenar);
    bases.Registrar("BM_ActividadPersonalSinFiltroNiOrden", ActividadBase, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_ActividadPersonal", Actividad, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_RelacionServiciosSinFiltroNiOrden", RelacionBase, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_RelacionServicios", Relacion, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_ComponerCuatroListados", Componer, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
