// A 20-line receipt's frames through the Epson link to the simulated printer
// on a pseudo-terminal that answers at once: the link's own CPU time (the
// calling thread's clock: framing, writing, waiting, reading, parsing) against
// the time the same bytes take on a real line at 9600 baud, ten bits a
// byte, counted by the simulator in the same run. Goal: the link's CPU time
// under 5 % of the wire time (counter "proporcion_pct").
#include <benchmark/benchmark.h>

#include "../support/TiempoLineaSerie.h"

#include <QCoreApplication>


#include "SimuladorEpson.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/epson/EnlaceEpson.h"
#include "drivers/epson/TextoEpson.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

struct Trama {
  quint8 comando;
  QList<QByteArray> campos;
};

// The frames a receipt of 20 lines takes: state, serial, opening, the
// lines, subtotal, totalling, three foot texts and the closing total.
QList<Trama> Recibo() {
  QList<Trama> r;
  r << Trama{0x38, {"N"}} << Trama{0x80, {}};
  r << Trama{0x40, {TextoEpson::Bytes(TextoEpson::LimpiarTexto(QStringLiteral("Distribuidora Peñalver C.A."), 30, false)),
                    "J-30512345-6", "", "", "", "", "T", ""}};
  for (int i = 1; i <= 20; ++i) {
    const QString d = QStringLiteral("Artículo de prueba número %1").arg(i);
    r << Trama{0x42, {TextoEpson::Bytes(TextoEpson::LimpiarTexto(d, 20, false)), QByteArray::number(1000 * i),
                      QByteArray::number(12550 + i), "1600", "M", "", "", ""}};
  }
  r << Trama{0x43, {"", ""}} << Trama{0x45, {"A"}};
  for (const char* t : {"Efectivo:          1.234,56", "Vendedor: CAJA 01 - DEF", "Gracias por su compra"})
    r << Trama{0x41, {t, "S"}};
  r << Trama{0x45, {"A"}};
  return r;
}

void BM_ReciboEpson20Lineas(benchmark::State& state) {
  SimuladorEpson sim;
  if (!sim.valido()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  QList<QByteArray> subtotales;
  for (int i = 0; i < 12; ++i) subtotales << QByteArray("000001234567");
  sim.Contestar(0x43, subtotales);
  sim.Contestar(0x80, {"EPS0012345"});
  sim.Contestar(0x38, {"00001234", "00000042"});

  PuertoSerieQt puerto;
  RelojMonotonoSistema reloj;
  EnlaceEpson enlace(puerto, reloj, nullptr, nullptr);
  enlace.EstablecerPuerto(sim.Ruta());
  if (!enlace.AbrirPuerto()) {
    state.SkipWithError("the port did not open");
    return;
  }
  const QList<Trama> recibo = Recibo();
  double cpu = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    sim.Olvidar();
    const double antes = CpuDelHilo();
    for (const Trama& t : recibo) {
      if (!enlace.EnviarComando(t.comando, t.campos)) {
        state.SkipWithError("a frame failed");
        return;
      }
    }
    const double usado = CpuDelHilo() - antes;
    state.SetIterationTime(usado);
    cpu += usado;
    bytes += sim.Recibido().size() + sim.BytesEnviados();
  }
  enlace.CerrarPuerto();
  PublicarProporcionLinea(state, cpu, bytes, 10.0, "cpu_enlace_ms");
}
BENCHMARK(BM_ReciboEpson20Lineas)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
