// Posting a payment on account of 100 lines (the payment row, 100 detail
// rows, 100 guarded rewrites of their movements, the cash movement and the
// credit companion, after reading the 100 movements it relies on) against
// the same rows written as bare prepared statements in one transaction
// (header, 100 detail inserts, 100 relative updates, the cash row, the
// companion). The invoices are written afresh, untimed, before each run.
// On SQLite and on MariaDB. Goal: within 2 times the bare rows, and at most
// 3 statements a line.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "caja/CacheCaja.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "cuentas/PosteoPagoCuenta.h"
#include "cuentas/clsRenglonPagoACuenta.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "support/BancoDosMotores.h"

namespace {

// Sizes the invoices, the payment lines and the total of 10 * 100 = 1000. The bare statements in
// minimo carry that 1000 as a literal, so a change here has to reach them too.
constexpr int kLineas = 100;

// The clock is fixed at 9:00 on the day of the payment, which is dated 8:00, so repeated runs post
// under the same date. No batch number is offered: loteAbierto answers 0.
SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("CAJERO");
  s.ahora = [] { return QDateTime(QDate(2026, 5, 2), QTime(9, 0)); };
  s.loteAbierto = [](clsDB&) { return 0; };
  return s;
}

// Grants whatever is asked and leaves the text argument untouched, so no permission look-up of its
// own enters the timing.
class TodoPermitido : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

// The keys written here (CLI-1, C1, WS1, DEF) are the ones that the session, the invoices and both
// benchmarks name as literals. The invoices are absent because each iteration needs new ones.
void llenar(clsDB& db) {
  db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE')"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')"));
  db.EjecutarSQL(
      QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('WS1', 'ESTACION', 'C1')"));
  db.EjecutarSQL(QStringLiteral(
      "INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', 'DEF', 'C1', 1, 0)"));
}

// 100 open invoices of 10.00; their keys.
std::vector<qint32> facturas(clsDB& db) {
  std::vector<qint32> ids;
  // An empty vector is the failure signal, and both callers stop the benchmark on it.
  if (!db.vBeginTrans()) return ids;
  {
    // The inner block ends the life of the bulk inserter before the SELECT below reads the rows
    // back.
    InsercionEnBloqueDe<100> m(db,
                               QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Concepto, Monto, "
                                              "MontoBruto, Debe, Haber, Cancelado, Valido, idCompania, "
                                              "idSedeCompania) VALUES"),
                               QStringLiteral("('CXCOBRAR', 'CLI-1', ?, -10, -10, 10, 0, 0, 1, 'DEF', 'DEF')"));
    for (int k = 0; k < kLineas; ++k) m.agregar({QStringLiteral("FACTURA %1").arg(k)});
  }
  clsRecordset rs;
  // Open means Monto + Cancelado below zero: a new invoice gives -10 + 0 = -10, a paid one -10 +
  // 10 = 0. Invoices paid by earlier iterations therefore drop out without being deleted.
  db.AbrirRs(rs,
             QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE Monto + Cancelado < 0 ORDER BY "
                            "idMovimientoCuenta"),
             {.avisarError = false});
  for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Entero(QStringLiteral("idMovimientoCuenta")));
  // Exactly 100 keys are accepted. Open invoices left by an earlier run would raise the count and
  // make the payment larger than the one being compared, so the list is emptied instead.
  if (!db.vCommitTrans() || ids.size() != static_cast<size_t>(kLineas)) ids.clear();
  return ids;
}

void posteo(benchmark::State& state, clsDB* db) {
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<TodoPermitido>());
  CacheCaja cache;
  qint32 sentencias = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A payment uses up its invoices, so each iteration gets a fresh hundred while the clock is
    // stopped.
    const std::vector<qint32> ids = facturas(*db);
    if (ids.empty()) {
      state.SkipWithError("the invoices were not written");
      return;
    }
    clsRenglonPagoACuenta l;
    l.SetActor(QStringLiteral("idCliente"));
    l.SetCuenta(QStringLiteral("CXCOBRAR"));
    l.SetidActor(QStringLiteral("CLI-1"));
    for (qint32 id : ids) {
      typeRenglonPagoACuenta x;
      x.idMovimientoCuenta = id;
      x.Descripcion = QStringLiteral("FACTURA");
      // Balance, amount to pay and amount before taxes are all 10, so a line settles its invoice
      // in full with nothing withheld. The hundred lines add up to the 1000 that the payment form
      // receives below.
      x.Saldo = x.MontoAPagar = x.PagoSinImpuestos = Monto(10);
      l.Agregar(x);
    }
    clsRenglonFormaDePago f;
    f.SetSesion(sesion());
    f.SetCacheCaja(&cache);
    f.SetMontoAPagar(Monto(10 * kLineas));
    ValoresLineaFormaDePago v = ValoresLineaFormaDePago::Efectivo(Monto(10 * kLineas));
    f.Agregar(v);
    // Building the two lists stays outside the measure; constructing the posting object and
    // running it are inside.
    state.ResumeTiming();
    PosteoPagoCuenta p(*db, sesion());
    qint32 id = 0;
    QString motivo;
    // The payment holds only pointers to the lists, which are locals of this iteration and have to
    // live until Postear returns.
    PosteoPagoCuenta::Pago pago{.lineas = &l, .formas = &f, .fecha = QDateTime(QDate(2026, 5, 2), QTime(8, 0))};
    if (p.Postear(pago, false, id, motivo) != PosteoPagoCuenta::Resultado::Posteado) {
      state.SkipWithError(("the posting failed: " + motivo.toStdString()).c_str());
      return;
    }
    // Overwritten on each pass, so the counter shows the statements of the last payment and not a
    // sum over the iterations.
    sentencias = p.Sentencias();
  }
  // The cast keeps the fraction: 210 statements over 100 lines give 2.1, where whole-number
  // division would give 2.
  state.counters["sentencias_por_linea"] = static_cast<double>(sentencias) / kLineas;
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

void minimo(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<qint32> ids = facturas(*db);
    if (ids.empty()) {
      state.SkipWithError("the invoices were not written");
      return;
    }
    state.ResumeTiming();
    const QDateTime fecha(QDate(2026, 5, 2), QTime(8, 0));
    // The steps are chained through ok: after the first failure no further row is written, and the
    // rollback at the end undoes the earlier ones.
    bool ok = db->vBeginTrans() &&
              db->EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuenta (idCliente, Fecha, Monto, Valido, Anulado, "
                                                  "RebajaCredito) VALUES ('CLI-1', ?, ?, 1, 0, 0)"),
                                   nullptr, {fecha, QStringLiteral("1000")}, {.avisarError = false});
    // Read straight after the header insert, before the detail inserts produce keys of their own.
    // The details, the cash row and the companion all refer to this key.
    const qint32 pago = static_cast<qint32>(db->UltimoIdInsertado());
    // The same rows with the same columns, bound the same way, without the
    // reading before nor the guards.
    clsSentenciaPreparada detalle(
        *db,
        QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, Saldo, MontoAPagar, "
                       "BaseRetencion, Retencion, BaseRetencionImpuesto, RetencionImpuesto, TotalPago, CodigoParaXML, "
                       "PctRetencionISRL, PctRetencionISRLBase, RetencionISLRSustraendo, TipoXML) VALUES (?, ?, ?, ?, "
                       "?, ?, 0, 0, ?, ?, ?, ?, ?, ?)"),
        false);
    // Adds to the stored value instead of writing one computed beforehand. With 10 bound,
    // Cancelado goes from 0 to 10 and the invoice stops counting as open in facturas.
    clsSentenciaPreparada movimiento(*db,
                                     QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = Cancelado + ?, Haber = "
                                                    "Haber + ?, FechaUltimoPago = ?, idLoteTransporte = ?, RWVS = "
                                                    "RWVS + 1 WHERE idMovimientoCuenta = ?"),
                                     false);
    // The amounts are turned into text once and bound again for every line.
    const QString diez = Monto(10).toStringFijo();
    const QString cero = Monto().toStringFijo();
    // A QVariant built from a type alone is null but keeps that type, so the empty batch and the
    // empty code are bound as typed NULLs.
    const QVariant nuloEntero(QMetaType(QMetaType::Int));
    const QVariant nuloTexto(QMetaType(QMetaType::QString));
    for (size_t i = 0; ok && i < ids.size(); ++i)
      ok = detalle.Ejecutar({pago, ids[i], diez, diez, cero, cero, diez, nuloTexto, cero, cero, cero,
                             QStringLiteral("0")}) &&
           movimiento.Ejecutar({diez, diez, fecha, nuloEntero, ids[i]});
    // One cash row takes the whole 1000. The companion is a second payment row with amount 0 that
    // points back to the first through its key.
    ok = ok &&
         db->EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCuenta, idFormaDePago, "
                                             "idOperacionCaja, Entrada, Monto, Fecha, idCompania, idSedeCompania) "
                                             "VALUES ('C1', ?, 'EFECTIVO', 'INGRESOCTA', 1, 1000, ?, 'DEF', 'DEF')"),
                              nullptr, {pago, fecha}, {.avisarError = false}) &&
         db->EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuenta (idCliente, Fecha, Monto, Valido, Anulado, "
                                             "RebajaCredito, RebajaCreditoidPagoCuenta) VALUES ('CLI-1', ?, 0, 1, 0, "
                                             "1, ?)"),
                              nullptr, {fecha, pago}, {.avisarError = false}) &&
         db->vCommitTrans(false);
    if (!ok) {
      db->vRollBackTrans();
      state.SkipWithError("the bare rows failed");
      return;
    }
  }
}

// A fixed count is used because each iteration also writes 100 invoices off the clock, which a
// search for a minimum time would repeat many more times. The flag is not used.
void pocas(benchmark::internal::Benchmark* b, bool) { b->Iterations(30); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys the databases before the benchmark library shuts down and while the
    // Qt application object, which the SQL drivers rely on, still exists.
    BancoDosMotores bases("bench_PosteoPagoCuenta", llenar);
    bases.Registrar("BM_FilasAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PosteoPagoCuenta", posteo, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
