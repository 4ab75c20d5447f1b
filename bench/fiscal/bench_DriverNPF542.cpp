// A 20-line receipt through the NPF542 driver to the simulated printer on a
// pseudo-terminal that answers at once: the driver's own CPU time (the
// calling thread's clock: cleaning the texts, building the fields and
// frames, writing, waiting, reading, tracing) against the time the same
// bytes take on a real line at 9600 baud, ten bits a byte, counted by the
// simulator in the same run. Goal: under 5 % (counter "proporcion_pct").
// The receipt is run with the trace in memory and with the trace appended
// line by line to a file, as at a till.
#include <benchmark/benchmark.h>

#include "../support/TiempoLineaSerie.h"

#include <QCoreApplication>
#include <QTemporaryDir>


#include "SimuladorNPF542.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/npf542/clsPrinterFiscalNPF542.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

Monto MF(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

bool Recibo(clsPrinterFiscalNPF542& d) {
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("Distribuidora Peñalver C.A.");
  h.RIF = QStringLiteral("J-30512345-6");
  h.Direccion = QStringLiteral("Av. Bolívar, Edificio Centro, Local 3, Valencia");
  h.Vendedor = QStringLiteral("CAJA 01");
  if (!d.AbrirCF() || !d.DatosEncabezado(h)) return false;
  for (int i = 1; i <= 20; ++i) {
    LineaDocumentoFiscal l;
    l.Descripcion = QStringLiteral("Artículo de prueba número %1").arg(i);
    l.Cantidad = i % 4 == 0 ? MF("3") : MF("1");
    l.PrecioUnit = Monto::desdeDiezmilesimas(125500 + 10000 * i);
    l.Alicuota = d.Tasa1Alicuota();
    l.DescuentoUnitario = i % 5 == 0 ? MF("1.5") : Monto();
    if (!d.PasarLinea(l)) return false;
  }
  PagosFiscales pagos{};
  pagos[0] = MF("500");
  pagos[12] = MF("1234.56");
  return d.Totalizar(false, 0, pagos, Monto());
}

void BM_ReciboNPF54220Lineas(benchmark::State& state) {
  SimuladorNPF542 sim;
  if (!sim.valido()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  QTemporaryDir dir;
  const QString traza = state.range(0) ? dir.filePath(QStringLiteral("traza.txt")) : QString();
  clsPrinterFiscalNPF542 driver(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojMonotonoSistema>(), nullptr,
                                traza);
  driver.Puerto(sim.Ruta());
  if (!driver.AbrirPuerto()) {
    state.SkipWithError("the port did not open");
    return;
  }
  double cpu = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    sim.Olvidar();
    const double antes = CpuDelHilo();
    if (!Recibo(driver)) {
      state.SkipWithError("the receipt failed");
      return;
    }
    const double usado = CpuDelHilo() - antes;
    state.SetIterationTime(usado);
    cpu += usado;
    bytes += sim.Recibido().size() + sim.BytesEnviados();
  }
  PublicarProporcionLinea(state, cpu, bytes, 10.0);
}
BENCHMARK(BM_ReciboNPF54220Lineas)->ArgName("traza_en_archivo")->Arg(0)->Arg(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
