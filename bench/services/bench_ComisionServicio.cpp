// The commission of one service line of 12 instalments with 3 servers on
// each (a fixed participant, a percentage one and one with terms of his
// own), generated with a sale in one transaction, against its floor: the
// same rows written by key with prepared statements (every staff row,
// every instalment, the link to the sale and the line's totals) in one
// transaction. Both on SQLite and on MariaDB; the database comes from the
// shipped scripts. Goal: within 1.5 times its floor on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "comisiones/clsComisionServicio.h"
#include "support/BancoDosMotores.h"

namespace {

// llenar numbers the instalments 0 to 11 and piso updates that same range by idCuota, so both
// loops have to share this count. With the three entries of kPersonal it gives 12 * 3 = 36 staff
// rows.
constexpr int kCuotas = 12;
// The sale is only a number here: llenar inserts no row for it.
constexpr qint32 kVenta = 777;
// Each pair is the idPersonal and the idRol given to him on the instalments. P and T share the
// role PCT; what sets T apart is his own row in RolesServicioPersonal.
const char* const kPersonal[][2] = {{"F", "FIJO"}, {"P", "PCT"}, {"T", "PCT"}};

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// A failed statement ends the run with its own SQL text as the name of the step, so the seeding
// never goes on over missing rows.
void sql(clsDB& db, const QString& s, const QVariantList& v = {}) {
  if (!db.EjecutarSQLParam(s, nullptr, v)) abortar(qPrintable(s), db);
}

void llenar(clsDB& db) {
  sql(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('SV', 'SERVICIO')"));
  sql(db, QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.5)"));
  for (const auto& p : kPersonal)
    sql(db, QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES (?, ?)"),
        {QString::fromLatin1(p[0]), QString::fromLatin1(p[0])});
  sql(db, QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                         "VALUES ('FIJO', 'Fijo', 1, 0, 10, 0.2)"));
  sql(db, QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                         "VALUES ('PCT', 'Porcentaje', 1, 1, 0.5, 0.1)"));
  // T's own terms differ from those of his role in both figures, 0.25 against 0.5 and 0.5 against
  // 0.1, so a result for T can be told from one for P.
  sql(db, QStringLiteral("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) "
                         "VALUES ('PCT', 'T', 1, 0.25, 0.5)"));
  sql(db, QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
  // The id has to be read before the next INSERT, which would replace it. The same holds for the
  // line's id below, which the instalments and the staff rows use as their key.
  const qint32 o = static_cast<qint32>(db.UltimoIdInsertado());
  sql(db,
      QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES (?, 0, "
                     "'SV', 1, 1200)"),
      {o});
  const qint32 d = static_cast<qint32>(db.UltimoIdInsertado());
  for (int k = 0; k < kCuotas; ++k) {
    // Instalment 0 alone is the initial one, and k % 3 == 2 marks 2, 5, 8 and 11 as paid in
    // advance with TDC, so the line mixes both kinds: 4 with it and 8 without.
    sql(db,
        QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial, CostoBase, CostoInsumos, CostoLab, AdelantoPagadoConTDC) "
                       "VALUES (?, ?, 100, 116, ?, 10, 5, 5, ?)"),
        {d, k, k == 0 ? 1 : 0, k % 3 == 2 ? 1 : 0});
    for (const auto& p : kPersonal)
      sql(db,
          QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, "
                         "idRol) VALUES (?, ?, ?, ?)"),
          {d, k, QString::fromLatin1(p[0]), QString::fromLatin1(p[1])});
  }
}

// The keys that llenar's inserts produced. Both benchmarks read them before their timed loop, so
// finding the rows is not part of either figure.
struct Renglon {
  qint32 orden = 0, detalle = 0;
  std::vector<qint32> personal;
};

// The queries carry no WHERE because llenar creates a single order with a single line. With a
// second line seeded, the first row returned would be taken and the staff of both lines would be
// mixed.
Renglon renglon(clsDB& db) {
  Renglon r;
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idOrden, idOrdenServicioDetalle FROM OrdenServiciosDetalle")) || rs.Eof())
    abortar("the line", db);
  r.orden = rs.Entero(QStringLiteral("idOrden"));
  r.detalle = rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM OrdenServiciosDetallePersonal ORDER "
                                     "BY idOrdenServicioDetallePersonal")))
    abortar("the staff", db);
  // One key for each staff row, in ascending order, which is also the order in which the floor
  // updates them.
  for (; !rs.Eof(); rs.MoveNext()) r.personal.push_back(rs.Entero(QStringLiteral("idOrdenServicioDetallePersonal")));
  return r;
}

void piso(benchmark::State& state, clsDB* db) {
  const Renglon r = renglon(*db);
  // Sixteen values and the key: eight columns and then their eight Est_ counterparts in the same
  // order. That is why the argument list in the loop repeats the same group of eight before the
  // row's id.
  auto per = db->Preparar(QStringLiteral(
      "UPDATE OrdenServiciosDetallePersonal SET ModoParticipacion = ?, PorcentajeParticipacion = ?, "
      "MontoParticipacion = ?, MontoCalculado = ?, PorcentajeCalculado = ?, PorcentajeDeducibleTDC = ?, "
      "PorcentajeDeducibleTDCCalculado = ?, MontoDeducibleTDCPersonal = ?, Est_ModoParticipacion = ?, "
      "Est_PorcentajeParticipacion = ?, Est_MontoParticipacion = ?, Est_MontoCalculado = ?, Est_PorcentajeCalculado = "
      "?, Est_PorcentajeDeducibleTDC = ?, Est_PorcentajeDeducibleTDCCalculado = ?, Est_MontoDeducibleTDCPersonal = ? "
      "WHERE idOrdenServicioDetallePersonal = ?"));
  // The server's time is an SQL expression that depends on the engine, so it is joined into the
  // text and takes no place among the bound values.
  auto cuo =
      db->Preparar(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET UtilidadEmpresa = ?, UtilidadServidores = ?, "
                                  "CostoDeducibleTDCPersonal "
                                  "= ?, CostoDeducibleTDC = 0, AdelantoPagadoConTDC = ?, FechaComisionGenerada = ") +
                   db->Sintaxis().AhoraServidor() +
                   QStringLiteral(", ComisionGenerada = ? WHERE idOrdenServicioDetalle = ? AND idCuota = ?"));
  // The filter accepts the sale's own number besides NULL, because from the second iteration on
  // the rows already carry the link committed by the first one.
  auto vin = db->Preparar(QStringLiteral(
      "UPDATE OrdenServiciosDetalleCuotas SET idVenta = ?, DestinoPago = 1 WHERE idOrdenServicioDetalle = ? AND "
      "(idVenta IS NULL OR idVenta = ?)"));
  auto lin = db->Preparar(QStringLiteral(
      "UPDATE OrdenServiciosDetalle SET UtilidadEmpresa = ?, UtilidadServidores = ?, CostoInsumos = ?, CostoLab = ?, "
      "CostoUnitarioDeducibleTDC = ?, CostoUnitarioDeducibleTDCPersonal = ? WHERE idOrdenServicioDetalle = ?"));
  // The floor calculates nothing: it writes a fixed amount and a fixed factor, both converted once
  // before the timing starts.
  const QVariant m = QVariant::fromValue(Monto(20)), f = QVariant::fromValue(*Monto::leerInvariante(u"0.6667"));
  // One iteration is 36 staff updates, 12 instalments, the link and the line: 50 statements
  // between BEGIN and COMMIT.
  for (auto _ : state) {
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    for (size_t i = 0; i < r.personal.size(); ++i)
      if (!per->Ejecutar({1, f, m, m, f, f, f, m, 1, f, m, m, f, f, f, m, r.personal[i]})) abortar("staff", *db);
    for (int k = 0; k < kCuotas; ++k)
      if (!cuo->Ejecutar({m, m, m, 0, 1, r.detalle, k})) abortar("instalment", *db);
    if (!vin->Ejecutar({kVenta, r.detalle, kVenta})) abortar("link", *db);
    if (!lin->Ejecutar({m, m, m, m, m, m, r.detalle})) abortar("line", *db);
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
  }
}

void comision(benchmark::State& state, clsDB* db) {
  const Renglon r = renglon(*db);
  for (auto _ : state) {
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    // The engine object is built anew in each iteration, so its construction and whatever it reads
    // are part of the measured time.
    clsComisionServicio motor(*db);
    clsComisionServicio::Costos costos;
    // The input has to be accepted before the commission is applied; the || leaves AplicarComision
    // uncalled when the first step fails.
    if (!motor.DatoEntradaCuotaServicio({r.orden, r.detalle, -1}, kVenta, false) ||
        !motor.AplicarComision(false, false, costos, true, false)) {
      // The transaction is closed before leaving, so that the next benchmark on this connection
      // does not begin inside it. After SkipWithError the loop must be left by hand, hence the
      // break.
      db->vRollBackTrans();
      state.SkipWithError(qPrintable(motor.Motivo()));
      break;
    }
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys the databases while the application object still exists and before
    // the benchmark library shuts down.
    BancoDosMotores bases("bench_ComisionServicio", llenar);
    // A fixed count makes the floor and the engine do the same number of rounds on both databases:
    // 200 in each of 3 repetitions, reported only as aggregates.
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(200)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoComisionRenglon", piso, benchmark::kMicrosecond, pocas);
    bases.Registrar("BM_ComisionRenglon", comision, benchmark::kMicrosecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
