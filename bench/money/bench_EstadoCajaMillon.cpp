// Whether a register is open, read from its movements, for one of 50
// registers holding one million movements between them (each opened and
// closed forty times over, one left open), against the two bare indexed
// look-ups of the newest opening and the newest closing written by hand, on
// SQLite and on MariaDB. Measured: the shared reading of the cash rules
// (two look-ups through the service) and the posting's one-statement
// reading. Goal: both within 2 times the bare look-ups.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kCajas = 50;
constexpr int kPorCaja = 20000;
constexpr int kTurno = 500;
const QString kCaja = QStringLiteral("C07");

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  return s;
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  // The registers the movements name and the shifts they were closed in.
  for (int c = 0; c < kCajas; ++c)
    db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C%1', 'CAJA')")
                       .arg(c, 2, 10, QLatin1Char('0')));
  for (int j = 1; j <= kPorCaja / kTurno; ++j)
    db.EjecutarSQL(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja) VALUES (%1, 'C00')").arg(j));
  {
    InsercionEnBloqueDe<200> m(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, "
                                              "idCompania, idSedeCompania, Monto, idJornada) VALUES"),
                               QStringLiteral("(?, ?, 'EFECTIVO', 'DEF', 'DEF', 10, ?)"));
    for (int k = 0; k < kPorCaja; ++k)
      for (int c = 0; c < kCajas; ++c) {
        const int paso = k % kTurno;
        const bool ultimoTurno = k >= kPorCaja - kTurno;
        const bool abierta = ultimoTurno && c == 7;
        const char* op = paso == 0 ? "APERTURA" : (paso == kTurno - 1 && !abierta) ? "CIERRE" : "";
        m.agregar({QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')),
                   *op ? QVariant(QLatin1String(op)) : QVariant(QMetaType(QMetaType::QString)),
                   abierta ? QVariant(QMetaType(QMetaType::Int)) : QVariant(k / kTurno + 1)});
      }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE MovimientoCaja")
                                                 : QStringLiteral("ANALYZE"));
}

void aMano(benchmark::State& state, clsDB* db) {
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idMovimiento, Fecha, Monto FROM MovimientoCaja WHERE idOperacionCaja = ? AND "
                        "idCaja = ? AND idCompania = ? AND idSedeCompania = ? ORDER BY idMovimiento DESC"));
  for (auto _ : state) {
    qint32 ids[2] = {-1, -1};
    int i = 0;
    for (const char* op : {"APERTURA", "CIERRE"}) {
      clsRecordset rs;
      if (!db->AbrirRsParam(rs, sql, {QLatin1String(op), kCaja, QStringLiteral("DEF"), QStringLiteral("DEF")},
                            {.soloAvance = true, .avisarError = false})) {
        state.SkipWithError("the look-up failed");
        return;
      }
      if (!rs.Eof()) ids[i] = rs.Entero(QStringLiteral("idMovimiento"));
      ++i;
    }
    if (!(ids[0] > ids[1])) {
      state.SkipWithError("the register should be open");
      return;
    }
  }
}

void estadoCaja(benchmark::State& state, clsDB* db) {
  CacheCaja cache;
  CajaVentas caja(*db, sesion(), cache);
  for (auto _ : state) {
    if (!caja.EstadoCaja(kCaja, false, false)) {
      state.SkipWithError("the register should be open");
      return;
    }
  }
}

void estadoCajaActual(benchmark::State& state, clsDB* db) {
  CacheCaja cache;
  CajaVentas caja(*db, sesion(), cache);
  for (auto _ : state) {
    if (caja.EstadoCajaActual(kCaja) != std::optional<bool>(true)) {
      state.SkipWithError("the register should be open");
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_EstadoCajaMillon", llenar);
    bases.Registrar("BM_DosBusquedasAMano", aMano, benchmark::kMicrosecond);
    bases.Registrar("BM_EstadoCaja", estadoCaja, benchmark::kMicrosecond);
    bases.Registrar("BM_EstadoCajaActual", estadoCajaActual, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
