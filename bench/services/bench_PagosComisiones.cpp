// The commission payments of one server against their floors, on SQLite
// and on MariaDB (databases from the shipped scripts): the validation of a
// payment of 500 staff rows (its row, the links, the amount read back and
// the staff-account movement, in one transaction) against one set UPDATE of
// the same 500 keys plus one SUM in one transaction, goal within 1.5 times;
// and the list of the server's 2,000 unpaid rows against the bare SELECT
// of the same columns read row by row, goal within 2 times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "personal/AlmacenPagosComisiones.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kRenglones = 100;
constexpr int kCuotas = 20;  // 2,000 rows of F, as many of P
constexpr int kPagados = 500;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

void sql(clsDB& db, const QString& s, const QVariantList& v = {}) {
  if (!db.EjecutarSQLParam(s, nullptr, v)) abortar(qPrintable(s), db);
}

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("DEF");
  s.ahora = [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); };
  return s;
}

void llenar(clsDB& db) {
  sql(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('SV', 'SERVICIO')"));
  for (const char* p : {"F", "P"})
    sql(db, QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES (?, ?)"),
        {QString::fromLatin1(p), QString::fromLatin1(p)});
  sql(db, QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
  const qint32 o = static_cast<qint32>(db.UltimoIdInsertado());
  if (!db.vBeginTrans()) abortar("BEGIN", db);
  auto cuota = db.Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, MontoCuotaMasImpuesto, "
      "CostoBase, CostoInsumos, CostoLab, ComisionGenerada) VALUES (?, ?, 100, 116, 10, 5, 5, 1)"));
  auto fila = db.Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, MontoCalculado, "
      "PorcentajeCalculado, MontoParticipacion) VALUES (?, ?, ?, 'PCT', 12.5, 0.5, 40)"));
  for (int r = 0; r < kRenglones; ++r) {
    sql(db,
        QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES (?, 0, "
                       "'SV', 1, 2000)"),
        {o});
    const qint32 d = static_cast<qint32>(db.UltimoIdInsertado());
    for (int k = 0; k < kCuotas; ++k) {
      if (!cuota->Ejecutar({d, k})) abortar("instalment", db);
      for (const char* p : {"F", "P"})
        if (!fila->Ejecutar({d, k, QString::fromLatin1(p)})) abortar("staff row", db);
    }
  }
  if (!db.vCommitTrans()) abortar("COMMIT", db);
}

QList<qint32> primeros(clsDB& db) {
  QList<qint32> r;
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM OrdenServiciosDetallePersonal WHERE "
                                     "idPersonal = 'F' ORDER BY idOrdenServicioDetallePersonal")))
    abortar("the rows", db);
  for (; !rs.Eof() && r.size() < kPagados; rs.MoveNext()) r << rs.Entero(QStringLiteral("idOrdenServicioDetallePersonal"));
  return r;
}

void liberar(clsDB& db) {
  sql(db, QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = NULL WHERE idPagoComision IS NOT "
                         "NULL"));
}

void pisoValidacion(benchmark::State& state, clsDB* db) {
  const QList<qint32> filas = primeros(*db);
  QString marcas;
  for (qsizetype i = 0; i < filas.size(); ++i) marcas += i ? QStringLiteral(", ?") : QStringLiteral("?");
  const QString actualizar =
      QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = ? WHERE idPagoComision IS NULL AND "
                     "idPersonal = ? AND idOrdenServicioDetallePersonal IN (") +
      marcas + QLatin1Char(')');
  qint32 pago = 1000000;
  for (auto _ : state) {
    ++pago;
    QVariantList v{pago, QStringLiteral("F")};
    for (const qint32 f : filas) v << f;
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    qint32 n = 0;
    if (!db->EjecutarSQLParam(actualizar, &n, v) || n != kPagados) abortar("the set UPDATE", *db);
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT COALESCE(SUM(MontoCalculado), 0) AS Total FROM "
                                         "OrdenServiciosDetallePersonal WHERE idPagoComision = ?"),
                          {pago}) ||
        rs.Eof())
      abortar("the SUM", *db);
    benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("Total")));
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
    state.PauseTiming();
    liberar(*db);
    state.ResumeTiming();
  }
}

void validacion(benchmark::State& state, clsDB* db) {
  const QList<qint32> filas = primeros(*db);
  AlmacenPagosComisiones a(*db, sesion());
  for (auto _ : state) {
    qint32 id = 0;
    Monto monto;
    QString motivo;
    if (a.Validar(QStringLiteral("F"), filas, {}, id, monto, motivo) != AlmacenPagosComisiones::Resultado::Hecho ||
        monto != Monto(12 * kPagados + kPagados / 2)) {
      state.SkipWithError(qPrintable(motivo));
      break;
    }
    state.PauseTiming();
    liberar(*db);
    state.ResumeTiming();
  }
}

// The columns the window lists, as the store selects them.
const QString kSelect = QStringLiteral(
    "SELECT P.idOrdenServicioDetallePersonal AS cpoCODIGO, P.idCuota AS cpoNUMEROCUOTA, P.idPersonal AS "
    "cpoCODIGOPERSONAL, P.idRol AS cpoROL, P.MontoCalculado AS cpoCALCULADO, P.PorcentajeCalculado AS "
    "cpoPORCENTAJECALCULADO, P.MontoParticipacion AS cpoMONTOPARTICIPACION, P.PorcentajeParticipacion AS "
    "cpoPORCENTAJEPARTICIPACION, P.Est_MontoCalculado AS cpoCALCULADO_Est, P.Est_PorcentajeCalculado AS "
    "cpoPORCENTAJECALCULADO_Est, P.Est_MontoParticipacion AS cpoMONTOPARTICIPACION_Est, "
    "P.Est_PorcentajeParticipacion AS cpoPORCENTAJEPARTICIPACION_Est, PE.Nombre AS cpoNOMBRE, D.idItem AS "
    "cpoCODIGOITEM, I.Descripcion AS cpoDESCRIPCIONITEM, D.idOrden AS cpoDETALLE_CODIGOSERVICIO, "
    "D.idOrdenServicioDetalle AS cpoRENGLON, OC.MontoCuota AS cpoPRECIO, (OC.CostoDeducibleTDC + "
    "OC.CostoDeducibleTDCPersonal) AS cpoCOSTOTDC, OC.CostoBase AS cpoCOSTOITEM, OC.CostoInsumos AS cpoCOSTOINSUMOS, "
    "(OC.CostoBase + OC.CostoInsumos) AS cpoCOSTOBASEINSUMOS, OC.CostoLab AS cpoCOSTOLAB, O.idPaciente AS cpoPACIENTE, "
    "O.FechaCreacion AS cpoFecha FROM OrdenServiciosDetalle D INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
    "INNER JOIN OrdenServiciosDetalleCuotas OC ON D.idOrdenServicioDetalle = OC.idOrdenServicioDetalle INNER JOIN "
    "OrdenServiciosDetallePersonal P ON P.idOrdenServicioDetalle = OC.idOrdenServicioDetalle AND P.idCuota = "
    "OC.idCuota INNER JOIN Items I ON D.idItem = I.idItem LEFT JOIN Personal PE ON PE.idPersonal = P.idPersonal "
    "WHERE O.Valido = ? AND OC.ComisionGenerada = ? AND P.idPersonal = ? AND P.idPagoComision IS NULL ORDER BY "
    "D.idOrden, OC.idOrdenServicioDetalle, OC.idCuota");

void pisoLista(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.prepare(kSelect)) abortar("prepare", *db);
    q.addBindValue(1);
    q.addBindValue(1);
    q.addBindValue(QStringLiteral("F"));
    if (!q.exec()) abortar("the SELECT", *db);
    int filas = 0;
    while (q.next()) {
      for (int i = 0; i < 25; ++i) benchmark::DoNotOptimize(q.value(i));
      ++filas;
    }
    if (filas != kRenglones * kCuotas) abortar("the row count", *db);
  }
}

void lista(benchmark::State& state, clsDB* db) {
  AlmacenPagosComisiones a(*db, sesion());
  for (auto _ : state) {
    QList<LineaPagoComision> l;
    if (!a.LineasComision(QStringLiteral("F"), 0, l) || l.size() != kRenglones * kCuotas) {
      state.SkipWithError("the list");
      break;
    }
    benchmark::DoNotOptimize(l);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_PagosComisiones", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoValidacion500", pisoValidacion, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_Validacion500", validacion, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PisoLista2000", pisoLista, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_Lista2000", lista, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
