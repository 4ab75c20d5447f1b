// What a statement to the server costs when it is sent from the windows'
// thread, which hands it to a thread of its own so that the windows stay
// painted should another station hold what it needs, against the same
// statement sent where it is asked (an unattended run): a key look-up and
// a one-row update, each through the database object's kept statement.
// Argument 1: from the windows' thread; 0: where it is asked.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"
#include "support_mariadb.h"

namespace {

clsDB* base = nullptr;

bool preparar() {
  static BaseMariaDBBench servidor;
  static clsDB db;
  static bool abierta = [] {
    if (!servidor.Abrir(db)) {
      std::fprintf(stderr, "%s\n", qPrintable(servidor.motivo()));
      return false;
    }
    QSqlQuery q(db.Conexion());
    q.exec(QStringLiteral("CREATE TABLE Existencia (idItem VARCHAR(20) NOT NULL PRIMARY KEY, Cantidad INT NOT NULL)"));
    for (int i = 0; i < 1000; ++i)
      q.exec(QStringLiteral("INSERT INTO Existencia (idItem, Cantidad) VALUES ('ITEM%1', 10)").arg(i));
    return true;
  }();
  base = abierta ? &db : nullptr;
  return abierta;
}

void Lectura(benchmark::State& state) {
  if (!preparar()) {
    state.SkipWithError("MariaDB skipped");
    return;
  }
  ServicioMensajes::establecerDesatendido(state.range(0) == 0);
  clsSentenciaPreparada& s = base->SentenciaReutilizable(QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = ?"));
  int i = 0;
  for (auto _ : state) {
    clsRecordset rs;
    if (!s.Abrir(rs, {QStringLiteral("ITEM%1").arg(i++ % 1000)}) || rs.Eof()) state.SkipWithError("look-up failed");
    benchmark::DoNotOptimize(rs.Entero(QStringLiteral("Cantidad")));
  }
  ServicioMensajes::establecerDesatendido(false);
}

void Escritura(benchmark::State& state) {
  if (!preparar()) {
    state.SkipWithError("MariaDB skipped");
    return;
  }
  ServicioMensajes::establecerDesatendido(state.range(0) == 0);
  clsSentenciaPreparada& s =
      base->SentenciaReutilizable(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad + 1 WHERE idItem = ?"));
  int i = 0;
  for (auto _ : state) {
    qint32 filas = 0;
    if (!s.Ejecutar({QStringLiteral("ITEM%1").arg(i++ % 1000)}, &filas) || filas != 1) state.SkipWithError("update failed");
  }
  ServicioMensajes::establecerDesatendido(false);
}

}  // namespace

BENCHMARK(Lectura)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Escritura)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
