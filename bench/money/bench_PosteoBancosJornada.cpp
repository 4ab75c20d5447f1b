// Posting a closed shift of 5,000 movements to the banks (ten card
// terminals, the cash and seven cheques: the shift's reads, then one
// transaction with every bank movement, the links of the rows summed and
// the pending mark), against the bare minimum: one grouped SELECT of the
// shift's sums and one UPDATE linking all its rows, in one transaction.
// The shift is written afresh, untimed, before each run. On SQLite and on
// MariaDB. Goal: within 2 times the minimum.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "InsercionEnBloque.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "bancos/IConstructorMovimientoBanco.h"
#include "bancos/PosteoBancosJornada.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMovimientos = 5000;
const QString kCaja = QStringLiteral("C01");

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("CAJERO");
  return s;
}

// Banks that write one row per movement and ask nothing.
class BancosDirectos : public IConstructorMovimientoBanco {
 public:
  bool Disponible() const override { return true; }
  bool Preparar(PedidoMovimientoBanco&) override { return true; }
  qint32 Escribir(clsDB& db, const PedidoMovimientoBanco& p) override {
    const qint32 id = ++ultimo_;
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovBancoBanco (id, Operacion, Monto) VALUES (?, ?, ?)"),
                             nullptr, {id, p.CodigoOperacion, p.Monto.toStringFijo()}, {.avisarError = false}))
      return 0;
    return id;
  }
  bool EtiquetarJornada(clsDB&, const QList<qint32>&, qint32, qint32) override { return true; }

 private:
  // Numbered on from one run to the next: a repetition writes into the
  // same table.
  static inline qint32 ultimo_ = 0;
};

class BitacoraMuda : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    return true;
  }
};

void llenar(clsDB& db) {
  // The register the movements name.
  db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C01', 'CAJA 1')"));
  db.EjecutarSQL(
      QStringLiteral(
          "CREATE TABLE MovBancoBanco (id INT NOT NULL PRIMARY KEY, Operacion VARCHAR(12), Monto DECIMAL(19, 4))"),
      nullptr, {.avisarError = false});
}

// A closed shift pending for the banks; its number.
qint32 turno(clsDB& db) {
  if (!db.vBeginTrans()) return 0;
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, "
                                          "BancosPendiente) VALUES (?, 'DEF', 'DEF', 1)"),
                           nullptr, {kCaja}, {.avisarError = false})) {
    db.vRollBackTrans();
    return 0;
  }
  const qint32 j = static_cast<qint32>(db.UltimoIdInsertado());
  {
    InsercionEnBloqueDe<250> m(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, "
                                              "idPuntoVenta, CBDestino, idJornada, idCompania, idSedeCompania, "
                                              "Monto, Entrada) VALUES"),
                               QStringLiteral("(?, NULL, ?, ?, ?, ?, 'DEF', 'DEF', 10, 1)"));
    const QVariant nulo(QMetaType(QMetaType::QString));
    for (int k = 0; k < kMovimientos; ++k) {
      if (k % 3 == 0)
        m.agregar({kCaja, QStringLiteral("TDEBITO"), QStringLiteral("P%1").arg(k % 10), nulo, j});
      else if (k % 500 == 1)
        m.agregar({kCaja, QStringLiteral("CHQ"), nulo, QStringLiteral("CB-9"), j});
      else
        m.agregar({kCaja, QStringLiteral("EFECTIVO"), nulo, nulo, j});
    }
  }
  return db.vCommitTrans() ? j : 0;
}

void posteo(benchmark::State& state, clsDB* db) {
  auto bancos = std::make_shared<BancosDirectos>();
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<BitacoraMuda>());
  for (auto _ : state) {
    state.PauseTiming();
    const qint32 j = turno(*db);
    if (!j) {
      state.SkipWithError("the shift was not written");
      return;
    }
    state.ResumeTiming();
    PosteoBancosJornada p(*db, sesion(), bancos);
    const PosteoBancosJornada::Resultado r = p.Postear(j);
    if (r != PosteoBancosJornada::Resultado::Posteada || p.Posteos().size() != 18) {
      state.SkipWithError(("the posting failed: " + std::to_string(static_cast<int>(r)) + " " +
                           std::to_string(p.Posteos().size()))
                              .c_str());
      return;
    }
  }
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

void minimo(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    state.PauseTiming();
    const qint32 j = turno(*db);
    if (!j) {
      state.SkipWithError("the shift was not written");
      return;
    }
    state.ResumeTiming();
    clsRecordset rs;
    qint32 n = 0;
    if (!db->vBeginTrans() ||
        !db->AbrirRsParam(rs,
                          QStringLiteral("SELECT idPuntoVenta, SUM(Monto) FROM MovimientoCaja WHERE idCaja = ? AND "
                                         "idJornada = ? GROUP BY idPuntoVenta"),
                          {kCaja, j}, {.soloAvance = true, .avisarError = false}) ||
        rs.Eof() ||
        !db->EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = 1 WHERE idCaja = ? AND "
                                             "idJornada = ?"),
                              &n, {kCaja, j}, {.avisarError = false}) ||
        !db->vCommitTrans()) {
      db->vRollBackTrans();
      state.SkipWithError("the bare posting failed");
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
    BancoDosMotores bases("bench_PosteoBancosJornada", llenar);
    bases.Registrar("BM_EnlaceAMano", minimo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PosteoBancosJornada", posteo, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
