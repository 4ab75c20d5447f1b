// The commission payment window listing a server's 2,000 unpaid staff rows
// (read through the payment store, each row an item of the list with its
// thirteen cells and its mark) against the bare SELECT of the same columns
// read row by row, on SQLite and on MariaDB; goal within 2 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSqlQuery>
#include <QTreeWidget>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "personal/ui/OrigenPagosComisiones.h"
#include "personal/ui/frmPagoComisiones.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kRenglones = 100;
constexpr int kCuotas = 20;  // 2,000 rows of F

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
  sql(db, QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('F', 'SERVIDOR F')"));
  sql(db, QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido) VALUES ('DEF', 'PACIENTE', 1)"));
  const qint32 o = static_cast<qint32>(db.UltimoIdInsertado());
  if (!db.vBeginTrans()) abortar("BEGIN", db);
  auto cuota = db.Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, MontoCuotaMasImpuesto, "
      "CostoBase, CostoInsumos, CostoLab, ComisionGenerada) VALUES (?, ?, 100, 116, 10, 5, 5, 1)"));
  auto fila = db.Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, MontoCalculado, "
      "PorcentajeCalculado, MontoParticipacion) VALUES (?, ?, 'F', 'PCT', 12.5, 0.5, 40)"));
  for (int r = 0; r < kRenglones; ++r) {
    sql(db,
        QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES (?, 0, "
                       "'SV', 1, 2000)"),
        {o});
    const qint32 d = static_cast<qint32>(db.UltimoIdInsertado());
    for (int k = 0; k < kCuotas; ++k) {
      if (!cuota->Ejecutar({d, k})) abortar("instalment", db);
      if (!fila->Ejecutar({d, k})) abortar("staff row", db);
    }
  }
  if (!db.vCommitTrans()) abortar("COMMIT", db);
}

// The columns the window lists, as the store selects them.
const QString kSelect = QStringLiteral(
    "SELECT P.idOrdenServicioDetallePersonal, P.idCuota, P.idPersonal, P.idRol, P.MontoCalculado, "
    "P.PorcentajeCalculado, P.MontoParticipacion, P.PorcentajeParticipacion, P.Est_MontoCalculado, "
    "P.Est_PorcentajeCalculado, P.Est_MontoParticipacion, P.Est_PorcentajeParticipacion, PE.Nombre, D.idItem, "
    "I.Descripcion, D.idOrden, D.idOrdenServicioDetalle, OC.MontoCuota, (OC.CostoDeducibleTDC + "
    "OC.CostoDeducibleTDCPersonal), OC.CostoBase, OC.CostoInsumos, (OC.CostoBase + OC.CostoInsumos), OC.CostoLab, "
    "O.idPaciente, O.FechaCreacion FROM OrdenServiciosDetalle D INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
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

// The store's read alone, to tell the window's own share.
void almacen(benchmark::State& state, clsDB* db) {
  AlmacenPagosComisiones a(*db, sesion());
  for (auto _ : state) {
    QList<LineaPagoComision> l, p;
    QList<BonificacionPagoComision> b;
    if (!a.LineasComision(QStringLiteral("F"), 0, l) || !a.LineasPendientes(QStringLiteral("F"), p) ||
        !a.Bonificaciones(QStringLiteral("F"), 0, b) || l.size() != kRenglones * kCuotas) {
      state.SkipWithError("the store's lists");
      break;
    }
    benchmark::DoNotOptimize(l);
  }
}

void ventana(benchmark::State& state, clsDB* db) {
  frmPagoComisiones f(std::make_shared<OrigenPagosComisiones>(db, sesion()));
  f.cmbCodigo()->addItem(QStringLiteral("F"));
  f.cmbCodigo()->setCurrentIndex(f.cmbCodigo()->count() - 1);
  for (auto _ : state) {
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("F");
    if (!f.Local_LlenarForm(a) || f.lista(frmPagoComisiones::kComisiones)->topLevelItemCount() != kRenglones * kCuotas) {
      state.SkipWithError("the window's list");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_frmPagoComisiones", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoLista2000", pisoLista, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_AlmacenLista2000", almacen, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_VentanaLista2000", ventana, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
