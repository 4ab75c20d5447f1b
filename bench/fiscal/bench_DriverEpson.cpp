// A 20-line receipt through the Epson driver object to the simulated printer
// on a pseudo-terminal that answers at once: the driver is created, opens
// its port, reads the printer, prints the document with its foot and is
// released, as the sale routine does for each document, with its trace
// written line by line to a file. Its CPU time (the calling thread's clock)
// is set against the time the same bytes take on a real line at 9600 baud,
// ten bits a byte, counted by the simulator in the same run. Goal: under
// 5 % (counter "proporcion_pct").
#include <benchmark/benchmark.h>

#include "../support/TiempoLineaSerie.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "SimuladorEpson.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/epson/TrazaEpson.h"
#include "drivers/epson/clsPrinterFiscalEPSON.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

Monto M(qint64 diezmilesimas) { return Monto::desdeDiezmilesimas(diezmilesimas); }

bool Recibo(clsPrinterFiscalEPSON& d) {
  if (!d.AbrirPuerto() || !d.AbrirCF()) return false;
  EncabezadoDocumentoFiscal h;
  h.Nombre = QStringLiteral("Distribuidora Peñalver C.A.");
  h.RIF = QStringLiteral("J-30512345-6");
  h.Direccion = QStringLiteral("Av. Urdaneta, Edificio Centro, Piso 3, Caracas");
  h.Vendedor = QStringLiteral("CAJA 01");
  if (!d.DatosEncabezado(h)) return false;
  for (int i = 1; i <= 20; ++i) {
    LineaDocumentoFiscal l;
    l.Descripcion = QStringLiteral("Artículo de prueba número %1").arg(i);
    l.Cantidad = M(10000 * i);
    l.PrecioUnit = M(125500 + i);
    l.Alicuota = TasaImpuesto::desdeCienMillonesimas(16000000);
    l.AbreviaturaUnidad = QStringLiteral("UND");
    if (i % 5 == 0) l.DescuentoUnitario = M(5000);
    if (!d.PasarLinea(l)) return false;
  }
  PagosFiscales pagos{};
  pagos[0] = M(12345600);
  return d.TotalizarConNotas(false, 0, pagos, Monto(), QStringLiteral("Gracias por su compra"), Monto());
}

void BM_ReciboDriverEpson20Lineas(benchmark::State& state) {
  SimuladorEpson sim;
  QTemporaryDir dir;
  if (!sim.valido() || !dir.isValid()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  QList<QByteArray> subtotales;
  for (int i = 0; i < 12; ++i) subtotales << QByteArray("000001234567");
  sim.Contestar(0x43, subtotales);
  sim.Contestar(0x80, {"EPS0012345"});
  sim.Contestar(0x45, {"00000101"});
  sim.ContestarSegun(0x38, "N", {"", "0000", "", "090305", "143000", "00000007", "", "00000100", "", "00000042"});
  sim.ContestarSegun(0x38, "T", {"", "", "", "", "", "00000017"});
  AjustesDriverEpson ajustes;
  ajustes.Usuario = QStringLiteral("def");
  const QString traza = dir.filePath(QStringLiteral("traza.txt"));

  double cpu = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    sim.Olvidar();
    const double antes = CpuDelHilo();
    {
      clsPrinterFiscalEPSON d(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojMonotonoSistema>(),
                              std::make_unique<TrazaEpson>(traza), nullptr, ajustes);
      d.Puerto(sim.Ruta());
      if (!Recibo(d)) {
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
BENCHMARK(BM_ReciboDriverEpson20Lineas)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
