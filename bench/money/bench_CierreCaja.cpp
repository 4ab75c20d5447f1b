// Closing a shift of 5,000 movements (the questions answered at once, the
// lock, the balance summed by the database, the withdrawal and the float,
// the shift row, the stamping and the totals, in one committed
// transaction), against the bare minimum of a closing: the stamping UPDATE
// and one aggregated SELECT of the shift's sums in one transaction. The
// shift is written afresh, untimed, before each closing. On SQLite and on
// MariaDB. Goal: within 1.5 times the minimum.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "caja/AperturaCaja.h"
#include "caja/CacheCaja.h"
#include "caja/CierreCaja.h"
#include "caja/IDialogosCaja.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMovimientos = 5000;
const QString kCaja = QStringLiteral("C01");

// Every right granted, every question answered with 0 and Yes.
class Conforme : public IDialogosCaja {
 public:
  bool Permitido(qint32, bool) override { return true; }
  bool PedirMonto(const QString&, const Monto&, Monto& monto) override {
    monto = Monto();
    return true;
  }
  bool Confirmar(const QString&, const QString&, bool) override { return true; }
  void Avisar(const QString&, const QString&) override {}
  void Informar(const QString&, const QString&) override {}
  void AbrirGaveta() override {}
  void ActualizarVisor() override {}
};

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("CAJERO");
  return s;
}

void llenar(clsDB& db) {
  // The register the movements name.
  db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C01', 'CAJA 1')"));
}

// The shift's sales after its opening (the register is open already).
bool turno(clsDB& db) {
  if (!db.vBeginTrans()) return false;
  {
    InsercionEnBloqueDe<250> m(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, "
                                              "idCompania, idSedeCompania, Monto, Entrada) VALUES"),
                               QStringLiteral("(?, NULL, ?, 'DEF', 'DEF', 10, 1)"));
    for (int k = 0; k < kMovimientos - 1; ++k)
      m.agregar({kCaja, k % 3 == 0 ? QStringLiteral("TDEBITO") : QStringLiteral("EFECTIVO")});
  }
  return db.vCommitTrans();
}

bool abrir(clsDB& db, CacheCaja& cache) {
  Conforme d;
  return AperturaCaja(db, sesion(), d, cache).Abrir(kCaja, QString()) == AperturaCaja::Resultado::Abierta;
}

void cierre(benchmark::State& state, clsDB* db) {
  CacheCaja cache;
  Conforme d;
  for (auto _ : state) {
    state.PauseTiming();
    if (!abrir(*db, cache) || !turno(*db)) {
      state.SkipWithError("the shift was not written");
      return;
    }
    state.ResumeTiming();
    CierreCaja c(*db, sesion(), d, {}, cache);
    const CierreCaja::Resultado r = c.Cerrar(kCaja, QString());
    if (r != CierreCaja::Resultado::Cerrada || c.UltimaJornada().NumeroMovimientos != kMovimientos + 2) {
      state.SkipWithError(("the closing failed: " + std::to_string(static_cast<int>(r)) + " " +
                           std::to_string(c.UltimaJornada().NumeroMovimientos))
                              .c_str());
      return;
    }
  }
}

// The shift rows the bare closings stamp with: numbered on from one run to
// the next, since a repetition works on the same database.
qint32 g_jornada = 1000000;

void minimo(benchmark::State& state, clsDB* db) {
  CacheCaja cache;
  for (auto _ : state) {
    state.PauseTiming();
    // The stamp names a shift row, made outside the measure.
    const qint32 jornada = ++g_jornada;
    if (!abrir(*db, cache) || !turno(*db) ||
        !db->EjecutarSQLParam(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, "
                                             "idSedeCompania) VALUES (?, ?, 'DEF', 'DEF')"),
                              nullptr, {jornada, kCaja}, {.avisarError = false})) {
      state.SkipWithError("the shift was not written");
      return;
    }
    // The bare version leaves its register open; the next shift's
    // opening adds to it.
    state.ResumeTiming();
    clsRecordset rs;
    qint32 n = 0;
    if (!db->vBeginTrans() ||
        !db->EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET idJornada = ? WHERE idCaja = ? AND "
                                             "idJornada IS NULL AND idCompania = ? AND idSedeCompania = ?"),
                              &n, {jornada, kCaja, QStringLiteral("DEF"), QStringLiteral("DEF")},
                              {.avisarError = false}) ||
        !db->AbrirRsParam(rs,
                          QStringLiteral("SELECT SUM(Monto), SUM(CASE WHEN Entrada <> 0 THEN Monto ELSE 0 END), "
                                         "SUM(CASE WHEN Entrada = 0 THEN Monto ELSE 0 END), SUM(CASE WHEN "
                                         "idFormaDePago = 'EFECTIVO' THEN Monto ELSE 0 END) FROM MovimientoCaja "
                                         "WHERE idCaja = ? AND idJornada = ?"),
                          {kCaja, jornada}, {.soloAvance = true, .avisarError = false}) ||
        rs.Eof() || !db->vCommitTrans()) {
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
    BancoDosMotores bases("bench_CierreCaja", llenar);
    bases.Registrar("BM_EstampadoYSumaAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_CierreCaja", cierre, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
