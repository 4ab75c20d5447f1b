// A 20-line receipt through the VMAX driver to the simulated printer on a
// pseudo-terminal that answers at once: the driver's own CPU time (the
// calling thread's clock: status reads, framing, writing, waiting, reading,
// parsing, tracing) against the time the same bytes take on a real line at
// 9600 baud, ten bits a byte, counted by the simulator in the same run.
// Goal: the driver's CPU time under 5 % of the wire time (counter
// "proporcion_pct").
#include <benchmark/benchmark.h>

#include "../support/TiempoLineaSerie.h"

#include <QCoreApplication>


#include "SimuladorVMAX.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/vmax/clsPrinterFiscalVMAX.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

void BM_ReciboVMAX20Lineas(benchmark::State& state) {
  SimuladorVMAX sim;
  if (!sim.valido()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("Distribuidora Peñalver C.A.");
  h.RIF = QStringLiteral("J-30512345-6");
  h.Vendedor = QStringLiteral("CAJA 01");
  std::vector<LineaDocumentoFiscal> lineas;
  for (int i = 1; i <= 20; ++i) {
    LineaDocumentoFiscal l;
    l.Descripcion = QStringLiteral("Artículo de prueba número %1").arg(i);
    l.Cantidad = Monto(i % 3 + 1);
    l.PrecioUnit = M("125.50") + Monto(i);
    l.Alicuota = *TasaImpuesto::leerInvariante(u"0.16");
    lineas.push_back(l);
  }
  double cpu = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    sim.Olvidar();
    const double antes = CpuDelHilo();
    {
      clsPrinterFiscalVMAX d(
          std::make_unique<PuertoSerieQt>(), std::make_unique<RelojMonotonoSistema>(),
          [](const QString&, int e) { return ServicioMensajes::respuestaSegura(e); }, [](int) {}, QString());
      d.Puerto(sim.Ruta());
      bool ok = d.LoopAbrirPuerto(true) && d.AbrirCF() && d.DatosEncabezado(h);
      for (const LineaDocumentoFiscal& l : lineas) ok = ok && d.PasarLinea(l);
      ok = ok && d.Totalizar(false, 0, PagosFiscales{}, Monto()) && d.LeerInfo();
      if (!ok) {
        state.SkipWithError("the receipt failed");
        return;
      }
    }
    const double usado = CpuDelHilo() - antes;
    state.SetIterationTime(usado);
    cpu += usado;
    bytes += sim.Recibido().size() + sim.BytesEnviados();
  }
  PublicarProporcionLinea(state, cpu, bytes, 10.0);
}
BENCHMARK(BM_ReciboVMAX20Lineas)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
