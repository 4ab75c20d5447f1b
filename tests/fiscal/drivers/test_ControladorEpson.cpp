// The whole way of a sale to an Epson printer: the controller with printer
// type 0 runs the Epson family's routine on its worker thread, the routine
// drives the Epson driver, and the driver talks to the simulated printer.
#include <QDate>
#include <QTime>

#include "MensajesGuionados.h"
#include "PruebaDriverEpson.h"
#include "drivers/epson/RegistroDriverEpson.h"
#include "familias/RegistroRutinasFamilias.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/EntornoImpresionActual.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/RegistroRutinasImpresionFiscal.h"

namespace {

// Takes sales through the controller, the Epson family's routine and the Epson driver to the
// simulated printer, then checks the commands carried out and the numbers read back. The routine
// and the driver are found through two process-wide registries, which SetUp fills and TearDown
// empties. Each test sets cfg and Venta before it calls ImprimirFiscal, and scripts the printer's
// faults and the operator's answers first, since both are used up during the call. Renglon builds
// a line at 16 percent, so only item, quantity and price vary.
RenglonVentaFiscal Renglon(const char* item, const char* cant, const char* precio) {
  RenglonVentaFiscal r;
  r.idItem = QString::fromLatin1(item);
  r.Descripcion = QStringLiteral("Artículo ") + r.idItem;
  r.Cant = ME(cant);
  r.PrecioUnitario = ME(precio);
  r.AlicuotaImpuesto = TE("0.16");
  r.Abreviatura = QStringLiteral("UND");
  return r;
}

class ControladorEpsonTest : public PruebaDriverEpson {
 protected:
  void SetUp() override {
    PruebaDriverEpson::SetUp();
    RegistrarRutinasFamilias();
    // The installed driver, on the simulated port as the station's COM4.
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, [this]() -> std::unique_ptr<IImpresoraFiscal> {
      // The creator captures the fixture to count the drivers built, so it must not stay
      // registered once the fixture is gone.
      ++creados;
      const QString ruta = sim.Ruta();
      // Only COM4 leads to the simulator; another name gives an empty path. A sale that prints
      // therefore also shows that Puerto = 4 was turned into the right name.
      auto puerto = std::make_unique<PuertoSerieQt>(
          [ruta](const QString& n) { return n == QStringLiteral("COM4") ? ruta : QString(); });
      return std::make_unique<clsPrinterFiscalEPSON>(std::move(puerto), std::make_unique<RelojRapido>(),
                                                     nullptr, EntornoImpresionActual::Obtener(), ajustes);
    });
    // The default for these tests declines whatever the driver or the routine may ask.
    mensajes.responder(vb::Cancel);
  }
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, {});
    for (qint32 t : {0, 2, 3, 4}) RegistroRutinasImpresionFiscal::Registrar(t, {});
  }
  int Cuenta(char comando) const {
    int n = 0;
    // The comparison adds 1 for each command carried out with that code. What was sent but not
    // carried out is not counted.
    for (const auto& c : sim.Ejecutados()) n += c.comando == static_cast<quint8>(comando);
    return n;
  }

  MensajesGuionados mensajes;
  int creados = 0;
};

TEST_F(ControladorEpsonTest, UnaVentaSaleEnUnDocumentoYSusNumerosSeLeenDeVuelta) {
  // Scripted totals that agree with the sale below: 3000 is the base of 30.00, 1600 the rate of 16
  // percent and 480 the tax of 4.80.
  sim.Contestar(0x43, {"", "", "0", "3000", "1600", "480", "0", "0", "0", "0", "0", "0"});
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  cfg.Puerto = 4;
  // The numbers are asked of the printer after the document, not worked out.
  cfg.Cache = false;
  ControladorImpresoraFiscal c(cfg);
  c.Venta.Encabezado.idVenta = 9001;
  c.Venta.Encabezado.SubTotal = ME("30");
  c.Venta.Encabezado.GranTotal = ME("34.8");
  c.Venta.ClienteNombre = QStringLiteral("Comercial Andes");
  c.Venta.ClienteRIF = QStringLiteral("J-12345678-9");
  c.Venta.Renglones.push_back(Renglon("A1", "2", "10"));
  c.Venta.Renglones.push_back(Renglon("B2", "1", "10"));
  c.Venta.Pagos.HayPagos = true;
  c.Venta.Pagos.Efectivo = ME("34.8");
  c.Tasas = {TE("0.16"), TE("0"), TE("0")};
  // A fixed server clock keeps the sale independent of the day on which the test runs.
  c.EstablecerRelojServidor([] { return QDateTime(QDate(2009, 3, 5), QTime(14, 30)); });

  ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  // One driver serves the whole sale, the reading of the numbers included.
  EXPECT_EQ(creados, 1);
  EXPECT_EQ(Cuenta('@'), 1);
  EXPECT_EQ(Cuenta('B'), 2);
  EXPECT_EQ(Cuenta('E'), 2);
  EXPECT_EQ(Cuenta('D'), 0);
  // The numbers the printer gave after the document.
  EXPECT_TRUE(c.NumeroCFObtenido);
  EXPECT_EQ(c.NumeroCF, 100);
  EXPECT_EQ(c.NumeroCFDia, 7);
  EXPECT_EQ(c.UltimoZ, 42);
  EXPECT_EQ(c.NumeroSerialImpresora, QStringLiteral("EPS0012345"));
  EXPECT_TRUE(c.Log().contains(QStringLiteral("PROTOCOLO FISCAL EPSON"))) << c.Log().toStdString();
  EXPECT_TRUE(c.RedondeosPorTasa);
  // Both lines carry the same 16 percent rate, so a single entry is expected.
  ASSERT_EQ(c.RedondeosImpresora.size(), 1u);
}

TEST_F(ControladorEpsonTest, UnaRespuestaPerdidaAMitadDeVentaNoImprimeDosVecesElRenglon) {
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  cfg.Puerto = 4;
  ControladorImpresoraFiscal c(cfg);
  c.Venta.Encabezado.idVenta = 9003;
  c.Venta.Encabezado.SubTotal = ME("30");
  c.Venta.Encabezado.GranTotal = ME("34.8");
  c.Venta.Renglones.push_back(Renglon("A1", "2", "10"));
  c.Venta.Renglones.push_back(Renglon("B2", "1", "10"));
  c.Venta.Pagos.HayPagos = true;
  c.Venta.Pagos.Efectivo = ME("34.8");
  c.Tasas = {TE("0.16"), TE("0"), TE("0")};
  c.EstablecerRelojServidor([] { return QDateTime(QDate(2009, 3, 5), QTime(14, 30)); });
  // status, credit note, serial, opening, first item: the second item's
  // reply is lost.
  for (int i = 0; i < 5; ++i) sim.Guionar(SimuladorEpson::Falla::Ninguna);
  // Faults are used up one per exchange, so the five entries without a fault place this one on the
  // sixth. An exchange added or removed earlier in the sale would move the loss to another
  // command, and the count must then change.
  sim.Guionar(SimuladorEpson::Falla::PerderRespuesta);
  // The link's own retry box is declined; the sale routine's question is
  // answered Retry.
  mensajes.limpiar();
  // The answers are taken in order, first the link's box and then the routine's question. Swapping
  // them would have the link itself resend the command.
  mensajes.responder(vb::Cancel).responder(vb::Retry);

  ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  EXPECT_EQ(Cuenta('@'), 1);
  // The printer had already carried out the second item when its reply was lost. Two items in all
  // show that Retry went on without printing it again; a resend would make three.
  EXPECT_EQ(Cuenta('B'), 2);
  EXPECT_EQ(Cuenta('E'), 2);
  // Stops the test here if there are fewer questions, because the next lines index the first two.
  ASSERT_GE(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes.preguntas()[0].texto.startsWith(QStringLiteral("Error al enviar comando.")));
  EXPECT_EQ(mensajes.preguntas()[1].respuesta, vb::Retry);
}

TEST_F(ControladorEpsonTest, UnaNotaDeCreditoLlevaLaFacturaAfectadaYDaSuPropioNumero) {
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  cfg.Puerto = 4;
  cfg.Cache = false;
  ControladorImpresoraFiscal c(cfg);
  c.Venta.Encabezado.idVenta = 9004;
  c.Venta.Encabezado.SubTotal = ME("10");
  c.Venta.Encabezado.GranTotal = ME("11.6");
  c.Venta.ClienteNombre = QStringLiteral("Comercial Andes");
  c.Venta.ClienteRIF = QStringLiteral("J-12345678-9");
  // A return comes with a negative quantity. The printed line below shows it without the sign, as
  // 1000, which is 1 with three decimals.
  c.Venta.Renglones.push_back(Renglon("A1", "-1", "10"));
  c.Venta.Pagos.HayPagos = true;
  c.Venta.Pagos.Efectivo = ME("11.6");
  c.Tasas = {TE("0.16"), TE("0"), TE("0")};
  c.EsDevolucion = true;
  c.DAF_Numero = 123;
  // The underscore and the space are left out on the way to the printer: the opening carries
  // Z1A0012.
  c.DAF_SerialIF = QStringLiteral("Z1A_00 12");
  c.DAF_Fecha = QDateTime(QDate(2009, 3, 5), QTime(10, 7, 2));
  c.EstablecerRelojServidor([] { return QDateTime(QDate(2009, 3, 5), QTime(14, 30)); });

  ASSERT_TRUE(c.ImprimirFiscal()) << c.Log().toStdString();
  QList<QByteArray> aperturas;
  // Keeps only the openings, so the comparison proves both the content and that there was just
  // one.
  for (const QByteArray& f : Formas())
    if (f.startsWith('@')) aperturas << f;
  // The affected invoice's number is filled to eight digits, 00000123, and its date and time go
  // out as 05-03-09 and 10:07:02.
  EXPECT_EQ(aperturas,
            QList<QByteArray>{"@|Comercial Andes|J-12345678-9|00000123|Z1A0012|05-03-09|10:07:02|D|~"});
  // The unit goes in front of the description, which loses its accent. The price of 10 is 1000
  // with two decimals, and the rate of 0.16 is 1600.
  EXPECT_TRUE(Formas().contains("B|(UND) Articulo A1|1000|1000|1600|M|~|~|~")) << Unidas(Formas());
  // Credit notes have their own series in the printer.
  EXPECT_EQ(c.NumeroCF, 17);
}

TEST_F(ControladorEpsonTest, UnaCifraQueNoCabeRechazaLaVentaSinTocarLaImpresora) {
  ConfiguracionImpresionFiscal cfg;
  cfg.Habilitada = true;
  cfg.Tipo = TipoImpresoraFiscal::kEpson;
  cfg.Puerto = 4;
  ControladorImpresoraFiscal c(cfg);
  c.Venta.Encabezado.idVenta = 9002;
  c.Venta.Encabezado.SubTotal = ME("10");
  c.Venta.Encabezado.GranTotal = ME("25");
  c.Venta.Renglones.push_back(Renglon("A1", "1", "10"));
  // A rate of 150 percent would be 15000 in hundredths of a percent, one digit more than the four
  // of the field. The total of 25 agrees with it, so the sums are not what is wrong.
  c.Venta.Renglones.back().AlicuotaImpuesto = TE("1.5");
  c.Tasas = {TE("0.16"), TE("0"), TE("0")};
  EXPECT_FALSE(c.ImprimirFiscal());
  // The same sale would fail again in the same way, so no retry is offered.
  EXPECT_FALSE(c.PuedeReintentarImpresionFiscal);
  // Not one byte reached the port: the refusal comes before the first exchange, so no document is
  // left half printed.
  EXPECT_TRUE(sim.Recibido().isEmpty());
}

TEST(RegistroDriverEpsonTest, ElTipoCeroTieneSuDriver) {
  // The registry is shared by the whole process, so it is emptied first; otherwise a driver left
  // by another test could make the final check pass by itself.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, {});
  EXPECT_FALSE(FabricaImpresorasFiscales::Disponible(TipoImpresoraFiscal::kEpson));
  RegistrarDriverEpson();
  EXPECT_TRUE(FabricaImpresorasFiscales::Disponible(TipoImpresoraFiscal::kEpson));
  // Leaves the registry empty, as it was when the check began.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, {});
}

}  // namespace
