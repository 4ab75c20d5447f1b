// A 20-line receipt through the BMC / HKA driver to the simulated printer on
// a pseudo-terminal that answers at once: the driver's own CPU time (the
// calling thread's clock: preparing, header, lines, payment, reading the
// numbers back, framing, writing, waiting, reading, parsing, tracing)
// against the time the same bytes take on a real line at 9600 baud, eleven
// bits a byte (8E1), counted by the simulator in the same run. Goal: the
// driver's CPU time under 5 % of the wire time (counter "proporcion_pct").
#include <benchmark/benchmark.h>

#include "../support/TiempoLineaSerie.h"

#include <QCoreApplication>


#include "SimuladorBMC.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/bmc/ImpresoraBMC.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

bool Recibo(const QString& ruta, bool& fallo) {
  ImpresoraBMC d(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojMonotonoSistema>(), nullptr, AjustesBMC(),
                 QString());
  d.Puerto(ruta);
  if (!d.AbrirPuerto() || !d.AbrirCF()) return fallo = true, false;
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("Distribuidora Peñalver C.A.");
  h.RIF = QStringLiteral("J-30512345-6");
  h.Direccion = QStringLiteral("Av. Bolívar, edificio Central, piso 2, Valencia");
  h.Vendedor = QStringLiteral("CAJA 01");
  if (!d.DatosEncabezado(h)) return fallo = true, false;
  Monto total;
  for (int i = 1; i <= 20; ++i) {
    LineaDocumentoFiscal l;
    l.Descripcion = QStringLiteral("Artículo de prueba número %1").arg(i);
    l.PrecioUnit = Monto::desdeDiezmilesimas(125500 + 100 * i);
    l.Cantidad = Monto(1 + i % 3);
    l.Alicuota = TasaImpuesto::desdeCienMillonesimas(16000000);
    l.AbreviaturaUnidad = QStringLiteral("UND");
    if (!d.PasarLinea(l)) return fallo = true, false;
    total += (l.PrecioUnit * l.Cantidad) + *l.Alicuota.aplicar(l.PrecioUnit * l.Cantidad);
  }
  PagosFiscales p{};
  p[0] = total.redondear(2) + Monto(1);
  if (!d.Totalizar(false, 0, p, Monto()) || !d.LeerInfo()) return fallo = true, false;
  return true;
}

void BM_ReciboBMC20Lineas(benchmark::State& state) {
  SimuladorBMC sim;
  if (!sim.valido()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  double cpu = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    sim.Olvidar();
    bool fallo = false;
    const double antes = CpuDelHilo();
    Recibo(sim.Ruta(), fallo);
    const double usado = CpuDelHilo() - antes;
    if (fallo) {
      state.SkipWithError("a step failed");
      return;
    }
    state.SetIterationTime(usado);
    cpu += usado;
    bytes += sim.Recibido().size() + sim.BytesEnviados();
  }
  PublicarProporcionLinea(state, cpu, bytes, 11.0);
}
BENCHMARK(BM_ReciboBMC20Lineas)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
