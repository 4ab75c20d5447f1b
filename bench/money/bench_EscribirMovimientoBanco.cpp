// Writing a prepared bank movement (a card settlement with its commission
// and retention worked out, the server's time and the open upload lot
// taken, one bound INSERT), against the bare minimum: the same INSERT,
// prepared once, with its values at hand, after the same look-up of the
// lot. Each run adds one row, in autocommit. On SQLite and on MariaDB.
// Goal: within 1.5 times the minimum.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/clsMovimientoBanco.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

// The open lot of the company and branch, as the exchange client keeps it.
qint32 lote(clsDB& db) {
  // MAX without GROUP BY gives one row even when no lot is open, with L null, so Eof() does not
  // tell that case apart. The early 0 is for a query that fails or brings no row.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT MAX(idLote) AS L FROM LotesBanco WHERE idCompania = ? AND "
                                      "idSedeCompania = ? AND Cerrado = 0"),
                       {QStringLiteral("DEF"), QStringLiteral("DEF")}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return 0;
  return rs.Entero(QStringLiteral("L"));
}

// The clock is fixed at the very moment that minimo binds as Fecha, and loteAbierto runs the same
// lote() that minimo calls in its loop, so the two sides can be compared on equal data and an
// equal look-up.
SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("CAJERO");
  s.ahora = [] { return QDateTime(QDate(2026, 5, 2), QTime(9, 15, 30)); };
  s.loteAbierto = [](clsDB& db) { return lote(db); };
  return s;
}

// The terminal row names CB-1 and XTDC, so the account and the retention go in before it. Its
// rates lead to the figures minimo binds ready-made: 1000 at 0.02 is a commission of 20, the
// remaining 980 at 0.01 is a retention of 9.80, and 970.20 is left. A change to a rate or to the
// 24 hours has to be carried over to those values.
void llenar(clsDB& db) {
  for (const char* s : {
           "CREATE TABLE LotesBanco (idLote INT NOT NULL PRIMARY KEY, idCompania VARCHAR(12) NOT NULL, "
           "idSedeCompania VARCHAR(12) NOT NULL, Cerrado INT NOT NULL DEFAULT 0)",
           "CREATE INDEX IX_LotesBanco ON LotesBanco (idCompania, idSedeCompania, Cerrado)",
           "INSERT INTO LotesBanco (idLote, idCompania, idSedeCompania, Cerrado) VALUES (7, 'DEF', 'DEF', 0)",
           "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')",
           "INSERT INTO TablaRetenciones (idRetencion, Descripcion) VALUES ('XTDC', 'TARJETAS')",
           "INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
           "PorcentajeRetencion) VALUES ('XTDC', 1, 0, 0.01)",
           "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, HorasDisponibleCuenta, Comision, "
           "RetISLRConcepto, RetISLRPersoneria, RetISLRDomicilio) VALUES ('P1', 'TDEBITO', 'CB-1', 24, 0.02, "
           "'XTDC', 1, 0)",
       })
    if (!db.EjecutarSQL(QString::fromLatin1(s), nullptr, {.avisarError = false}))
      BancoDosMotores::Abortar("the filling", db);
}

void escribir(benchmark::State& state, clsDB* db) {
  clsMovimientoBanco b(*db, sesion(), std::make_shared<IDialogoMovimientoBanco>());
  b.CodigoOperacion(QStringLiteral("POS"));
  b.Monto(*Monto::leerInvariante(u"1000"));
  b.idPunto(QStringLiteral("P1"));
  b.cpoDocumento(QStringLiteral("LOTE 8"));
  b.InfoAdicional(QStringLiteral("PUNTO P1 #12, Caja: C1"));
  b.idMovimientoCaja(-12);
  // Preparing happens once, before the timed loop. The loop then calls Escribir on the same
  // prepared object, so its cost per run does not include setting the fields or working out the
  // figures.
  if (!b.Preparar()) {
    state.SkipWithError("the movement was not prepared");
    return;
  }
  for (auto _ : state) {
    if (b.Escribir(*db) <= 0) {
      // The return is needed: once SkipWithError is called inside the loop, the benchmark library
      // expects the loop to be left at once.
      state.SkipWithError("the movement was not written");
      return;
    }
  }
}

void minimo(benchmark::State& state, clsDB* db) {
  // The text has 27 placeholders for 28 columns, because DiferenciaConciliado is a literal 0. The
  // 0 bound after the null FechaConciliado is therefore Ventana. Adding or moving a column means
  // matching the columns, the placeholders and the bound values again.
  auto insertar = db->Preparar(
      QStringLiteral("INSERT INTO MovimientoBancos (idCB, idLoteTransporte, idCuenta, Documento, InfoAdic, Monto, "
                     "BaseComision, MontoComision, BaseRetencion, Retencion, idCaja, Fecha, Entrada, RealizadoPor, "
                     "Beneficiario, idOperacionBanco, idCompania, idSedeCompania, FechaLiberacion, idPagoCuenta, "
                     "Conciliado, ConciliadoPor, FechaConciliado, DiferenciaConciliado, Ventana, MontoInicial, IVA, "
                     "idErogacion) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, "
                     "?, ?)"),
      false);
  const QDateTime fecha(QDate(2026, 5, 2), QTime(9, 15, 30));
  // A QVariant built from a type alone is null: it binds as SQL NULL and still carries the type of
  // the value.
  const QVariant nulo(QMetaType(QMetaType::QString));
  const QVariant nuloEntero(QMetaType(QMetaType::Int));
  for (auto _ : state) {
    const qint32 l = lote(*db);
    // Amounts travel as text with four decimals, so no binary rounding enters the binding. The
    // release date, fecha plus one day, matches the 24 hours given to terminal P1 in llenar.
    if (!insertar->Ejecutar({QStringLiteral("CB-1"), l, nuloEntero, QStringLiteral("LOTE 8"),
                             QStringLiteral("PUNTO P1 #12, Caja: C1"), QStringLiteral("970.2000"),
                             QStringLiteral("1000.0000"), QStringLiteral("20.0000"), QStringLiteral("980.0000"),
                             QStringLiteral("9.8000"), -12, fecha, 1, QStringLiteral("CAJERO"), nulo,
                             QStringLiteral("POS"), QStringLiteral("DEF"), QStringLiteral("DEF"), fecha.addDays(1),
                             nuloEntero, 0, nulo, QVariant(QMetaType(QMetaType::QDateTime)), 0,
                             QStringLiteral("0.0000"), QStringLiteral("0.0000"), nulo})) {
      state.SkipWithError("the bare insert failed");
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys bases before Shutdown runs and while the Qt application object,
    // which the SQL driver plugins rely on, is still alive.
    BancoDosMotores bases("bench_EscribirMovimientoBanco", llenar);
    bases.Registrar("BM_InsercionPreparadaYLote", minimo, benchmark::kMicrosecond);
    bases.Registrar("BM_EscribirMovimientoBanco", escribir, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
