// Whether a box is open, read from its movements as a posting reads it (its
// newest opening and its newest closing, each the first row of its indexed
// look-up), for one of 20 boxes holding 10,000 movements, against the same
// two look-ups written by hand and run through the same database object,
// and against the answer remembered for the box, on SQLite and on MariaDB.
// Goal: the reading within 1.5 times the two hand-written look-ups.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kCajas = 20;
constexpr int kPorCaja = 500;

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  return s;
}

// Each box opens, sells 48 times and closes, ten times over; box C07 is
// left open.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  // The registers the movements name.
  for (int c = 0; c < kCajas; ++c)
    db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C%1', 'CAJA')")
                       .arg(c, 2, 10, QLatin1Char('0')));
  {
    InsercionEnBloqueDe<100> m(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, "
                                              "idSedeCompania, Monto) VALUES"),
                               QStringLiteral("(?, ?, 'DEF', 'DEF', 10)"));
    for (int k = 0; k < kPorCaja; ++k)
      for (int c = 0; c < kCajas; ++c) {
        const int paso = k % 50;
        const bool ultimo = k == kPorCaja - 1;
        const char* op = paso == 0 ? "APERTURA" : (paso == 49 && !(ultimo && c == 7)) ? "CIERRE" : "";
        m.agregar({QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')),
                   *op ? QVariant(QLatin1String(op)) : QVariant(QMetaType(QMetaType::QString))});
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
      if (!db->AbrirRsParam(rs, sql, {QLatin1String(op), QStringLiteral("C07"), QStringLiteral("DEF"),
                                      QStringLiteral("DEF")},
                            {.soloAvance = true, .avisarError = false})) {
        state.SkipWithError("the look-up failed");
        return;
      }
      if (!rs.Eof()) ids[i] = rs.Entero(QStringLiteral("idMovimiento"));
      ++i;
    }
    benchmark::DoNotOptimize(ids[0] > ids[1]);
  }
}

void leida(benchmark::State& state, clsDB* db) {
  CacheCaja cache;
  CajaVentas caja(*db, sesion(), cache);
  for (auto _ : state) {
    const std::optional<bool> abierta = caja.EstadoCajaActual(QStringLiteral("C07"));
    if (abierta != std::optional<bool>(true)) {
      state.SkipWithError("box C07 should be open");
      return;
    }
  }
}

void recordada(benchmark::State& state, clsDB* db) {
  CacheCaja cache;
  CajaVentas caja(*db, sesion(), cache);
  caja.EstadoCajaActual(QStringLiteral("C07"));
  for (auto _ : state) benchmark::DoNotOptimize(caja.EstadoCaja(QStringLiteral("C07"), false, true));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_EstadoCaja", llenar);
    bases.Registrar("BM_DosBusquedasAMano", aMano, benchmark::kMicrosecond);
    bases.Registrar("BM_EstadoCajaLeido", leida, benchmark::kMicrosecond);
    bases.Registrar("BM_EstadoCajaRecordado", recordada, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
