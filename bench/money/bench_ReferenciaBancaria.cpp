// The duplicate bank reference check over one million bank movements of two
// companies, against the bare escaped LIKE over the same documents, on
// SQLite and on MariaDB. Measured: the company's movements whose document
// ends with a reference that one movement carries and with one that a
// thousand carry (the newest 20 kept), and the whole check as the dialogs
// run it. Goal: within 1.3 times the bare LIKE.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "InsercionEnBloque.h"
#include "RegistroServicios.h"
#include "caja/IVentanasCaja.h"
#include "caja/MovimientosCaja.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMovimientos = 1000000;
// Every tenth movement belongs to the other company.
constexpr int kCadaOtra = 10;
// A reference that one movement of the company carries, and one that every
// thousandth does.
const QString kUnica = QStringLiteral("0481234");
const QString kRepetida = QStringLiteral("X_%");

SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("DEF");
  s.ahora = [] { return QDateTime(QDate(2026, 5, 2), QTime(9, 0)); };
  return s;
}

QString documento(int i) {
  // Now and then a document that ends with the wildcard characters.
  return i % 1000 == 7 ? QStringLiteral("LOTE-%1-X_%").arg(i) : QStringLiteral("DEP-%1").arg(i, 7, 10, QLatin1Char('0'));
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  db.EjecutarSQL(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'OTRA')"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-DEF', 'DEF')"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-OTRA', 'OTRA')"));
  {
    InsercionEnBloqueDe<200> m(
        db,
        QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, Documento, "
                       "Beneficiario, InfoAdic, idCompania, idSedeCompania, RealizadoPor) VALUES"),
        QStringLiteral("(?, 'DEPCHQ', 1, 125.5, '2026-04-01 10:00:00', ?, 'CLIENTE', 'DEPOSITO', ?, 'DEF', 'CAJERO')"));
    for (int i = 1; i <= kMovimientos; ++i) {
      const bool otra = i % kCadaOtra == 0;
      m.agregar({otra ? QStringLiteral("CB-OTRA") : QStringLiteral("CB-DEF"), documento(i),
                 otra ? QStringLiteral("OTRA") : QStringLiteral("DEF")});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE MovimientoBancos")
                                                 : QStringLiteral("ANALYZE"));
}

// The bare LIKE, escaped, over every document.
void likeAMano(benchmark::State& state, clsDB* db, const QString& referencia) {
  clsSentenciaPreparada& s = db->SentenciaReutilizable(
      QStringLiteral("SELECT idMovimiento FROM MovimientoBancos WHERE Documento LIKE ? ESCAPE '!'"));
  const QString patron = QStringLiteral("%") + db->Sintaxis().EscaparLike(referencia);
  for (auto _ : state) {
    int filas = 0;
    if (!s.Recorrer({patron}, [&filas](const QSqlQuery&) { ++filas; })) {
      state.SkipWithError("the look-up failed");
      return;
    }
    if (filas == 0) {
      state.SkipWithError("the reference should be found");
      return;
    }
  }
}

void movimientos(benchmark::State& state, clsDB* db, const QString& referencia) {
  MovimientosCaja m(*db, sesion());
  std::vector<IVentanasCaja::MovimientoBanco> encontrados;
  for (auto _ : state) {
    if (!m.MovimientosBancoConReferencia(referencia, encontrados) || encontrados.empty()) {
      state.SkipWithError("the reference should be found");
      return;
    }
  }
}

// The list answers at once, as if the user went on.
class Continuar : public IVentanasCaja {
 public:
  bool ConfirmarReferenciaDuplicada(QWidget*, const QString&, const std::vector<MovimientoBanco>&) override {
    return true;
  }
  void MostrarPlanillaDeposito(QWidget*) override {}
  void MostrarPagosVenta(qint32, const Monto&) override {}
};

void verificar(benchmark::State& state, clsDB* db) {
  RegistroServicios::Instalar<IVentanasCaja>(std::make_shared<Continuar>());
  MovimientosCaja m(*db, sesion());
  for (auto _ : state) {
    if (!m.VerificarReferenciaBancariaDuplicada(nullptr, kUnica)) {
      state.SkipWithError("the check should go on");
      break;
    }
  }
  RegistroServicios::Retirar<IVentanasCaja>();
}

void likeUnica(benchmark::State& s, clsDB* db) { likeAMano(s, db, kUnica); }
void likeRepetida(benchmark::State& s, clsDB* db) { likeAMano(s, db, kRepetida); }
void movimientosUnica(benchmark::State& s, clsDB* db) { movimientos(s, db, kUnica); }
void movimientosRepetida(benchmark::State& s, clsDB* db) { movimientos(s, db, kRepetida); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ReferenciaBancaria", llenar);
    bases.Registrar("BM_LikeEscapadoAMano_Unica", likeUnica, benchmark::kMillisecond);
    bases.Registrar("BM_ReferenciaDuplicada_Unica", movimientosUnica, benchmark::kMillisecond);
    bases.Registrar("BM_VerificarReferencia_Unica", verificar, benchmark::kMillisecond);
    bases.Registrar("BM_LikeEscapadoAMano_Repetida", likeRepetida, benchmark::kMillisecond);
    bases.Registrar("BM_ReferenciaDuplicada_Repetida", movimientosRepetida, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
