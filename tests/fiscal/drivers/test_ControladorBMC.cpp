// The fiscal printing controller with printer type 1 prints a sale through
// the BMC / HKA driver on the simulated printer.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "MensajesGuionados.h"
#include "SimuladorBMC.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/bmc/ImpresoraBMC.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

// Prints a small sale from the controller down to the simulated BMC printer and checks what
// reached the paper and which numbers came back. SetUp registers a creator in the printer factory,
// and the controller finds the driver through the type in cfg. Each test then fills Venta and
// Tasas before it calls ImprimirFiscal. The tests cover a normal sale, an item line whose reply is
// lost, and a ticket left open earlier.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

// A second a look: a silent printer times out without a real wait.
class RelojRapido : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return t_ += 1000; }
  qint64 t_ = 0;
};

class ControladorBMCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
    // The path is copied into a local so that the registered creator holds its own copy and does
    // not refer to the fixture.
    const QString ruta = sim.Ruta();
    const QString traza = dir.filePath(QStringLiteral("traza.txt"));
    // The workstation's "COM3" is the simulated printer.
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [ruta, traza]() -> std::unique_ptr<IImpresoraFiscal> {
      return std::make_unique<ImpresoraBMC>(std::make_unique<PuertoSerieQt>([ruta](const QString&) { return ruta; }),
                                            std::make_unique<RelojRapido>(), nullptr, AjustesBMC(), traza);
    });
    cfg.Habilitada = true;
    cfg.Tipo = TipoImpresoraFiscal::kBMC;
    cfg.Puerto = 3;
    cfg.Cache = false;  // the numbers are read back from the printer
  }
  // The registry outlives the fixture, so an empty creator takes the place of one that points to a
  // simulator about to be destroyed.
  void TearDown() override { FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {}); }

  // Two units at 100 make 200, the 16 percent tax adds 32, and cash pays the total of 232 exactly.
  static VentaFiscal Venta() {
    VentaFiscal v;
    v.Encabezado.idVenta = 5001;
    v.Encabezado.idUsuario = QStringLiteral("ANA");
    v.Encabezado.SubTotal = M("200");
    v.Encabezado.GranTotal = M("232");
    RenglonVentaFiscal r;
    r.idItem = QStringLiteral("A1");
    r.Descripcion = QStringLiteral("Artículo A1");
    r.Cant = M("2");
    r.PrecioUnitario = M("100");
    r.AlicuotaImpuesto = T("0.16");
    r.Abreviatura = QStringLiteral("UND");
    v.Renglones.push_back(r);
    v.Pagos.HayPagos = true;
    v.Pagos.Efectivo = M("232");
    return v;
  }

  SimuladorBMC sim;
  QTemporaryDir dir;
  ConfiguracionImpresionFiscal cfg;
  MensajesGuionados mensajes;
};

TEST_F(ControladorBMCTest, UnaVentaSeImprimeUnaVezYSeLeeSuNumero) {
  ControladorImpresoraFiscal c(cfg);
  c.Venta = Venta();
  c.Tasas = {T("0.16"), T("0.08"), T("0.125")};
  ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  EXPECT_EQ(sim.DocumentosCerrados(), 1);
  EXPECT_EQ(sim.DocumentosCancelados(), 0);
  int lineas = 0;
  for (const QByteArray& e : sim.Ejecutados())
    if (e.startsWith('!')) ++lineas;
  EXPECT_EQ(lineas, 1);
  // The payment carries 232.00 as twelve digits without a separator, 000000023200, after the 201.
  EXPECT_TRUE(sim.Ejecutados().contains("201000000023200"));
  EXPECT_EQ(c.NumeroCF, 101);
  EXPECT_EQ(c.NumeroSerialImpresora, QStringLiteral("Z1A1234567"));
  EXPECT_EQ(c.UltimoZ, 7);
  EXPECT_TRUE(c.CorrelativoAutomaticoFactura);
  EXPECT_TRUE(c.TotalesImpresoraLeidos);
  EXPECT_EQ(c.TotalImpuestoImpresora, M("32"));
}

TEST_F(ControladorBMCTest, UnaLineaSinRespuestaNoSeImprimeDosVeces) {
  sim.GuionarComando("!", SimuladorBMC::Falla::PerderRespuesta);
  ControladorImpresoraFiscal c(cfg);
  c.Venta = Venta();
  c.Tasas = {T("0.16"), T("0.08"), T("0.125")};
  EXPECT_FALSE(c.ImprimirFiscal());
  // Waits until the printer has got the cancel command before the counts below are read.
  EXPECT_TRUE(sim.EsperarComando("7"));
  // Looks at the frames received, not at the commands carried out, so a resent line would count
  // too. mid(1) skips the byte that opens the frame.
  int lineas = 0;
  for (const QByteArray& t : sim.Tramas())
    if (t.mid(1).startsWith('!')) ++lineas;
  EXPECT_EQ(lineas, 1);
  EXPECT_EQ(sim.DocumentosCerrados(), 0);
  EXPECT_EQ(sim.DocumentosCancelados(), 1);
  EXPECT_FALSE(sim.DocumentoAbierto());
}
// The question reaches the operator from the printer's worker thread.
TEST_F(ControladorBMCTest, UnTicketAbiertoSeAbortaConLaVeniaDelOperador) {
  sim.DejarFacturaAbierta();
  // Scripted beforehand because the question comes up while ImprimirFiscal is still running.
  mensajes.responder(vb::Yes);
  ControladorImpresoraFiscal c(cfg);
  c.Venta = Venta();
  c.Tasas = {T("0.16"), T("0.08"), T("0.125")};
  ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  // An assertion that stops the test, since front() on an empty list is undefined.
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.preguntas().front().texto.contains(QStringLiteral("ticket abierto sin finalizar")));
  // The one cancelled document is the leftover ticket; the sale itself is the one closed.
  EXPECT_EQ(sim.DocumentosCancelados(), 1);
  EXPECT_EQ(sim.DocumentosCerrados(), 1);
  EXPECT_EQ(c.NumeroCF, 101);
}
}  // namespace
