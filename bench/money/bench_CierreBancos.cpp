// Closing an account's month over 5,000 reconciled open movements (the
// account's lock, the closing row, one stamping UPDATE, the sum of what it
// stamped and the closing's validation, in one transaction), against the
// bare minimum: the stamping UPDATE and one SUM in one transaction. The
// movements are written afresh, untimed, before each run. On SQLite and on
// MariaDB. Goal: within 1.5 times the minimum.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "InsercionEnBloque.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "bancos/CierreBancos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMovimientos = 5000;
const QString kCuenta = QStringLiteral("CB-1");

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("ANA");
  return s;
}

class SeguridadAbierta : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    return true;
  }
};

void llenar(clsDB& db) {
  db.EjecutarSQL(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')"), nullptr,
                 {.avisarError = false});
}

// 5,000 reconciled open movements of the account, five of them annulled
// (which no closing takes).
bool movimientos(clsDB& db) {
  static qint32 ultimo = 0;
  if (!db.vBeginTrans()) return false;
  {
    InsercionEnBloqueDe<250> m(db,
                               QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, "
                                              "Monto, Fecha, Conciliado, Anulado, idCompania, idSedeCompania) VALUES"),
                               QStringLiteral("(?, ?, 'DEPEFE', ?, '2026-05-01 10:00:00', ?, ?, 'DEF', 'DEF')"));
    for (int k = 0; k < kMovimientos; ++k)
      m.agregar({++ultimo, kCuenta, QStringLiteral("%1.%2").arg(10 + k % 97).arg(k % 10000, 4, 10, QLatin1Char('0')), 1,
                 k % 1000 == 7 ? 1 : 0});
  }
  return db.vCommitTrans();
}

void cierre(benchmark::State& state, clsDB* db) {
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<SeguridadAbierta>());
  for (auto _ : state) {
    state.PauseTiming();
    // The movements the last run left open go, untimed.
    db->EjecutarSQL(QStringLiteral("DELETE FROM MovimientoBancos WHERE idJornada IS NULL"));
    if (!movimientos(*db)) {
      state.SkipWithError("the movements were not written");
      return;
    }
    state.ResumeTiming();
    CierreBancos c(*db, sesion());
    const CierreBancos::Cierre r = c.CerrarJornada(kCuenta, QString());
    if (r != CierreBancos::Cierre::Cerrada || c.UltimaJornada().Movimientos != kMovimientos - 5) {
      state.SkipWithError(("the closing failed: " + std::to_string(static_cast<int>(r))).c_str());
      return;
    }
  }
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

void minimo(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    state.PauseTiming();
    db->EjecutarSQL(QStringLiteral("DELETE FROM MovimientoBancos WHERE idJornada IS NULL"));
    if (!movimientos(*db)) {
      state.SkipWithError("the movements were not written");
      return;
    }
    // The closing's number, made beforehand: the bare closing only stamps
    // and sums.
    db->EjecutarSQLParam(QStringLiteral("INSERT INTO JornadaBancos (idCB, SaldoInicial, SaldoFinal, Valido) VALUES "
                                        "(?, 0, 0, 1)"),
                         nullptr, {kCuenta});
    const qint32 jornada = static_cast<qint32>(db->UltimoIdInsertado());
    state.ResumeTiming();
    clsRecordset rs;
    qint32 n = 0;
    if (!db->vBeginTrans() ||
        !db->EjecutarSQLParam(QStringLiteral("UPDATE MovimientoBancos SET idJornada = ? WHERE idCB = ? AND idJornada "
                                             "IS NULL AND Conciliado = 1 AND Anulado = 0"),
                              &n, {jornada, kCuenta}, {.avisarError = false}) ||
        !db->AbrirRsParam(rs,
                          QStringLiteral("SELECT SUM(Monto) AS Suma FROM MovimientoBancos WHERE idCB = ? AND "
                                         "idJornada = ?"),
                          {kCuenta, jornada}, {.soloAvance = true, .avisarError = false}) ||
        rs.Eof() || n != kMovimientos - 5 || !db->vCommitTrans()) {
      db->vRollBackTrans();
      state.SkipWithError("the bare closing failed");
      return;
    }
    benchmark::DoNotOptimize(n);
  }
}

void pocas(benchmark::internal::Benchmark* b, bool) { b->Iterations(20); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_CierreBancos", llenar);
    bases.Registrar("BM_EstampadoYSumaAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_CierreBancos", cierre, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
