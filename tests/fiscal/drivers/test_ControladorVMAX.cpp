// A sale from the controller through the VMAX routine and driver to the
// simulated printer: one document, numbered by the printer.
#include <gtest/gtest.h>

#include "../familias/PruebaFamilias.h"
#include "PruebaDriverVMAX.h"
#include "familias/RegistroRutinasFamilias.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "reportes/RutinasReportesFiscales.h"

namespace {

// Runs the controller, and then the report routine, down to the driver, and judges them by the
// frames the simulator kept. For the sale, the factory registered for kVMAX builds the driver and
// the controller's numbers are compared with the printer's. The reports test builds its driver by
// hand and passes it to the routine. In both, the port's resolver turns the name COM3 into the
// simulator's path, so the configured port has to be 3.
TEST(ControladorVMAXTest, ElControladorImprimeUnaVentaEnElSimuladorConUnSoloDocumento) {
  SimuladorVMAX sim;
  ASSERT_TRUE(sim.valido());
  QTemporaryDir dir;
  int drivers = 0;
  // The workstation's COM3 is the simulator's pseudo-terminal.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kVMAX, [&] {
    ++drivers;
    // Copied by value into the resolver, which lives on inside the returned driver after this
    // local is gone.
    const QString ruta = sim.Ruta();
    return std::make_unique<clsPrinterFiscalVMAX>(
        std::make_unique<PuertoSerieQt>(
            [ruta](const QString& n) { return n == QStringLiteral("COM3") ? ruta : QString(); }),
        std::make_unique<RelojVMAXDePrueba>(),
        [](const QString&, int e) { return ServicioMensajes::respuestaSegura(e); }, [](int) {},
        dir.filePath(QStringLiteral("traza.txt")));
  });
  RegistrarRutinasFamilias();

  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kVMAX;
  cfg.Puerto = 3;
  ControladorImpresoraFiscal c(cfg);
  c.Venta = PedidoSimple().Venta;
  c.Tasas = {TF("0.16"), TF("0"), TF("0")};
  const bool ok = c.ImprimirFiscal();
  // The registered factory holds references to sim, dir and drivers on this stack frame. It is
  // emptied before the ASSERT below, which returns at once on failure and would leave them
  // dangling for later tests.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kVMAX, {});
  ASSERT_TRUE(ok) << c.Log().toStdString();

  EXPECT_EQ(sim.Documentos(), 1);
  EXPECT_EQ(drivers, 1);
  EXPECT_EQ(c.NumeroCF, 101);
  EXPECT_EQ(c.UltimoZ, 41);
  EXPECT_EQ(c.NumeroSerialImpresora, QStringLiteral("VMX0012345"));
  EXPECT_TRUE(c.Log().contains(QStringLiteral("PROTOCOLO FISCAL VMAX"))) << c.Log().toStdString();
  QList<QByteArray> items, pagos;
  for (const QByteArray& t : sim.Impresos()) {
    if (t.startsWith("N1")) items << t;
    if (t.startsWith("P1")) pagos << t;
  }
  // 2 x 100.00 at 16 %; the customer handed 250.00 in cash.
  EXPECT_EQ(items, QList<QByteArray>{"N1Articulo A1         00000200001"});
  // Twelve digits of cents: 250.00 becomes 000000025000. What is sent is the cash handed over, not
  // the sale's total.
  EXPECT_EQ(pagos, QList<QByteArray>{"P1Efectivo            000000025000"});
  EXPECT_EQ(sim.Impresos().count("M"), 1);
  EXPECT_EQ(sim.Impresos().count("Q"), 0);
}

// The report routine on the simulated printer: each report once, and a
// range the printer cannot print is reported as failed.
TEST(ControladorVMAXTest, LaRutinaDeReportesImprimeEnElSimulador) {
  SimuladorVMAX sim;
  ASSERT_TRUE(sim.valido());
  const QString ruta = sim.Ruta();
  clsPrinterFiscalVMAX d(
      std::make_unique<PuertoSerieQt>(
          [ruta](const QString& n) { return n == QStringLiteral("COM3") ? ruta : QString(); }),
      std::make_unique<RelojVMAXDePrueba>(), [](const QString&, int e) { return ServicioMensajes::respuestaSegura(e); },
      [](int) {}, QString());
  EntornoGrabado e;
  RutinasReportesFiscales r(d, e, TipoImpresoraFiscal::kVMAX, 3);
  EXPECT_TRUE(r.Cierre(QStringLiteral("Z"), 0)) << e.log.toStdString();
  EXPECT_EQ(sim.UltimoZ(), 42);
  // The Z above cleared the printer's mark of sales since the last Z, so it is set again.
  sim.EstablecerGrupo(SimuladorVMAX::STV, 0x82);
  EXPECT_TRUE(r.RangoZ(1, 42, false)) << e.log.toStdString();
  EXPECT_FALSE(r.RangoZ(1, 2000, false));
  EXPECT_TRUE(r.DocumentoNoFiscal(QStringLiteral("Hola"), nullptr)) << e.log.toStdString();
  // Comparing the whole list also proves that the range 1 to 2000 sent no frame.
  EXPECT_EQ(sim.Impresos(), (QList<QByteArray>{"Z", "I3A000001000042", "S", "VHola", "T"}));
}

}  // namespace
