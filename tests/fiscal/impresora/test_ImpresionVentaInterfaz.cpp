/*
 * Runs whole prints through ControladorImpresoraFiscal against a recording driver, and checks what
 * reaches the printer, what the controller keeps and what the user is asked. Each attempt that
 * gets as far as a printer builds a new driver: vistos holds what each one saw, while papel stands
 * for the paper and outlives them, so a retry can find a document already issued. The driver works
 * on a thread of its own while the caller's events keep running, which is why several tests
 * coordinate through atomics and timers. The calculation tests need no printer.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PruebaControladorImpresora.h"
#include "impresora/ImpresionVentaInterfaz.h"

namespace {

using Falla = ImpresoraFiscalGrabadora::Falla;

class ImpresionVentaInterfazTest : public PruebaControladorImpresora {};

// ---- the order of the calls of one sale

struct CasoOrden {
  const char* nombre;
  // When false, the controller calls LeerInfo after the totals and reads the day and Z numbers
  // again; when true it reads just NumeroCF and the serial.
  bool cache;
  QStringList numeros;  // what follows the totals
};

class OrdenLlamadasTest : public PruebaControladorImpresora, public ::testing::WithParamInterface<CasoOrden> {};

TEST_P(OrdenLlamadasTest, UnaVentaLlamaAlControladorEnElOrdenDelContrato) {
  cfg.Cache = GetParam().cache;
  // The fixture's sale has one line; the second one makes PasarLinea appear twice in the expected
  // list.
  venta.Renglones.push_back(Renglon("B2", "1", "50", "0.16"));
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  ASSERT_EQ(vistos.size(), 1u);

  // The whole list is compared, so a missing, extra or swapped call fails. The port, the rates and
  // the timeout are set before LoopAbrirPuerto, and the three withholding calls fall between the
  // last line and Totalizar.
  QStringList esperado = {"Puerto=", "CorrelativoAutomaticoFactura", "CorrelativoAutomaticoNC",
                          "MismoCorrelativoParaFacturaYNDC", "Tasa1Alicuota=", "Tasa2Alicuota=",
                          "Tasa3Alicuota=", "NombreProtocolo", "FactorTimeout=", "LoopAbrirPuerto",
                          "SoportaCancelacion", "AbrirCF", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "NumeroNC",
                          "FechaObtenida", "DatosEncabezado", "PasarLinea", "PasarLinea", "RegistrarRetencionIVA",
                          "RegistrarRetencionIVA", "RegistrarRetencionIVA", "Totalizar", "TotalSubTotalOK",
                          "TotalSubTotal", "TotalImpuestoOK", "TotalImpuesto"};
  esperado << GetParam().numeros;
  esperado << QStringList{"Copias", "RutaArchivoDigital", "ClaseArchivoDigital", "RequiereTimbradoDocumento",
                          "RequiereCopiaFisica"};
  EXPECT_EQ(vistos[0].llamadas, esperado);
  EXPECT_EQ(vistos[0].puerto, QStringLiteral("COM3"));
  EXPECT_EQ(c->NumeroCF, 101);
  // With Cache on, this number and the Z are read once, before the header, yet they must equal
  // what the run with LeerInfo gets.
  EXPECT_EQ(c->NumeroCFDia, 8);
  EXPECT_EQ(c->UltimoZ, 12);
  EXPECT_EQ(c->NumeroSerialImpresora, QStringLiteral("Z1B0001234"));
  EXPECT_TRUE(c->FechaObtenida());
  // The date kept is the printer's, not the computer's.
  EXPECT_EQ(c->Fecha, papel->fecha);
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, OrdenLlamadasTest,
    ::testing::Values(CasoOrden{"Cache", true, {"NumeroCF", "SerialImpresora"}},
                      CasoOrden{"LeerInfo", false, {"LeerInfo", "NumeroCF", "NumeroCFDia", "UltimoZLeido",
                                                    "SerialImpresora"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- amounts: the rates as exact fractions and the printed total

struct CasoVenta {
  const char* nombre;
  std::vector<RenglonVentaFiscal> renglones;
  const char* subTotal;
  const char* descuentos;
  const char* otroDescuento;
  const char* granTotal;
  const char* porcentaje;                     // global discount passed
  // The unit is one hundred-millionth, which makes each rate a whole number: 0.16 is 16000000 and
  // 0.125 is 12500000.
  std::vector<qint64> tasasCienMillonesimas;  // rate of each line as sent
};

class MontosVentaTest : public PruebaControladorImpresora, public ::testing::WithParamInterface<CasoVenta> {};

TEST_P(MontosVentaTest, LasTasasVanComoFraccionesExactasYElTotalImpresoEsElDeLaVenta) {
  const CasoVenta& k = GetParam();
  venta.Renglones = k.renglones;
  // The header figures are written by hand, so a new case must make them agree with its lines and
  // rates.
  venta.Encabezado.SubTotal = M(k.subTotal);
  venta.Encabezado.Descuentos = M(k.descuentos);
  venta.Encabezado.OtroDescuento = M(k.otroDescuento);
  venta.Encabezado.GranTotal = M(k.granTotal);
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  ASSERT_EQ(vistos.size(), 1u);
  const DriverVisto& d = vistos[0];
  // The sizes must match before the loop, which indexes both lists with the same position.
  ASSERT_EQ(d.lineas.size(), k.tasasCienMillonesimas.size());
  for (size_t i = 0; i < d.lineas.size(); ++i)
    EXPECT_EQ(d.lineas[i].Alicuota.cienMillonesimas(), k.tasasCienMillonesimas[i]) << "line " << i;
  EXPECT_EQ(d.porcentajeDescuentoGlobal, M(k.porcentaje)) << d.porcentajeDescuentoGlobal.toString().toStdString();
  ASSERT_EQ(papel->documentos.size(), 1u);
  EXPECT_EQ(papel->documentos[0], M(k.granTotal)) << papel->documentos[0].toString().toStdString();
  // The rates of the three classes reach the driver as fractions too.
  EXPECT_EQ(d.tasas[2].cienMillonesimas(), 12500000);
}

// Each total is what the discounts leave plus the tax on the taxed part. RenglonExento gives 50 +
// 100 x 1.16 = 166, and DoceComaCinco gives 80 x 1.125 = 90.
INSTANTIATE_TEST_SUITE_P(
    Ventas, MontosVentaTest,
    ::testing::Values(
        // 2 x (100 - 10) = 180, tax 28.80.
        CasoVenta{"DescuentoDeRenglon", {Renglon("A", "2", "100", "0.16", "10")}, "200", "20", "0", "208.8", "0",
                  {16000000}},
        // 10 % off 200: 180, tax 28.80.
        CasoVenta{"DescuentoDelDocumento", {Renglon("A", "1", "200", "0.16")}, "200", "0", "20", "208.8", "10",
                  {16000000}},
        // The document's 18 is 10 % of what the lines leave (200 - 20): 162, tax 25.92.
        CasoVenta{"AmbosDescuentos", {Renglon("A", "2", "100", "0.16", "10")}, "200", "20", "18", "187.92", "10",
                  {16000000}},
        CasoVenta{"RenglonExento",
                  {Renglon("E", "1", "50", "0", "0", true), Renglon("A", "1", "100", "0.16")},
                  "150", "0", "0", "166", "0", {0, 16000000}},
        CasoVenta{"DoceComaCinco", {Renglon("L", "1", "80", "0.125")}, "80", "0", "0", "90", "0", {12500000}},
        // 1 off 3 is 33.3333 %, four decimals half to even.
        CasoVenta{"PorcentajeInexacto", {Renglon("E", "1", "3", "0", "0", true)}, "3", "0", "1", "2", "33.3333",
                  {0}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- a failure at each step, then the caller's retry: one document

struct CasoFalla {
  const char* nombre;
  const char* operacion;
  // Which call of the operation fails, counted from 1: SegundaLinea lets the first line through
  // and fails on the second.
  int vez;
  // Rechazo means the printer refused the command. RespuestaPerdida means it carried the command
  // out but the answer did not arrive, so the controller cannot tell what is on the paper.
  Falla falla;
  bool cache;
};

class FallaYReintentoTest : public PruebaControladorImpresora, public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(FallaYReintentoTest, ElReintentoDejaUnSoloDocumentoConSuNumero) {
  const CasoFalla& k = GetParam();
  cfg.Cache = k.cache;
  venta.Renglones.push_back(Renglon("B2", "1", "50", "0.16"));
  preparar = [&k](ImpresoraFiscalGrabadora& d, int n) {
    // Just the first driver fails; the retry builds a second one, with n equal to 2, that works
    // normally.
    if (n == 1) d.FallarEn(QString::fromLatin1(k.operacion), k.vez, k.falla);
  };
  auto c = Controlador();
  // A lost reply asks whether to resend; the user declines here.
  mensajes.responder(vb::Cancel);
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_TRUE(c->PuedeReintentarImpresionFiscal);
  // A negative number means that no document number is known.
  EXPECT_LT(c->NumeroCF, 0);
  EXPECT_TRUE(c->Log().endsWith(QStringLiteral("Resultado Operación: ERROR"))) << c->Log().toStdString();

  c->Accion(ControladorImpresoraFiscal::kImprimirVenta);
  // The same controller retries the same sale. Where Totalizar lost its answer the document is
  // already on the paper, so this call must find it and take its number instead of printing again.
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  // Counted on the paper itself, because a second copy of the sale could go unnoticed if the
  // controller's result were all that was checked.
  EXPECT_EQ(papel->documentos.size(), 1u);
  EXPECT_EQ(c->NumeroCF, 101);
  EXPECT_EQ(papel->numeroCF, 101);
}

// The lost answer to Totalizar runs with Cache on and off, since the two settings get the number
// through different calls.
INSTANTIATE_TEST_SUITE_P(
    Pasos, FallaYReintentoTest,
    ::testing::Values(CasoFalla{"Puerto", "LoopAbrirPuerto", 1, Falla::Rechazo, true},
                      CasoFalla{"AbrirCF", "AbrirCF", 1, Falla::Rechazo, true},
                      CasoFalla{"Encabezado", "DatosEncabezado", 1, Falla::Rechazo, true},
                      CasoFalla{"SegundaLinea", "PasarLinea", 2, Falla::Rechazo, true},
                      CasoFalla{"LineaSinRespuesta", "PasarLinea", 1, Falla::RespuestaPerdida, true},
                      CasoFalla{"Totalizar", "Totalizar", 1, Falla::Rechazo, true},
                      // The printer closed the document but its answer was lost.
                      CasoFalla{"TotalizarSinRespuesta", "Totalizar", 1, Falla::RespuestaPerdida, true},
                      CasoFalla{"TotalizarSinRespuestaSinCache", "Totalizar", 1, Falla::RespuestaPerdida, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ImpresionVentaInterfazTest, UnaRespuestaPerdidaReenviaLaMismaTramaSinImprimirDosVeces) {
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("Totalizar"), 1, Falla::RespuestaPerdida); };
  mensajes.responder(vb::Retry);
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // The low four bits of a MsgBox style hold the set of buttons; the mask drops the icon and the
  // default button.
  EXPECT_EQ(mensajes.preguntas()[0].estilo & 0xF, vb::RetryCancel);
  ASSERT_EQ(vistos.size(), 1u);
  // Choosing Retry repeats the last frame on the same driver. Calling Totalizar again would be a
  // new command, and the printer had already carried out the first.
  EXPECT_EQ(vistos[0].llamadas.count(QStringLiteral("Totalizar")), 1);
  EXPECT_EQ(vistos[0].llamadas.count(QStringLiteral("ReintentarUltimoEnvio")), 1);
  EXPECT_EQ(papel->documentos.size(), 1u);
  EXPECT_EQ(c->NumeroCF, 101);
}

TEST_F(ImpresionVentaInterfazTest, SiNoSePuedeVerificarElIntentoAnteriorNoSeReenvia) {
  preparar = [](ImpresoraFiscalGrabadora& d, int n) {
    if (n == 1) d.FallarEn(QStringLiteral("Totalizar"), 1, Falla::RespuestaPerdida);
    // The second attempt cannot read the printer, so it cannot know whether the first document
    // came out. It must stop before AbrirCF, since opening another could issue the sale twice.
    if (n == 2) d.leerInfoFalla = true;
  };
  auto c = Controlador();
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_FALSE(c->ImprimirFiscal());
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_FALSE(vistos[1].llamadas.contains(QStringLiteral("AbrirCF")));
  // The sale stays open to retry; the third attempt matches neither condition above and finds a
  // readable printer.
  EXPECT_TRUE(c->PuedeReintentarImpresionFiscal);
  // Once the printer can be read, the document is found issued.
  EXPECT_TRUE(c->ImprimirFiscal());
  EXPECT_EQ(c->NumeroCF, 101);
  EXPECT_EQ(papel->documentos.size(), 1u);
}

// ---- what one print must never inherit from the last

TEST_F(ImpresionVentaInterfazTest, LosNumerosSeLimpianEnCadaImpresion) {
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal());
  ASSERT_EQ(c->NumeroCF, 101);
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("LoopAbrirPuerto")); };
  // A different sale, so the 101 of the first would be plainly wrong here.
  c->Venta = VentaSimple(5002);
  EXPECT_FALSE(c->ImprimirFiscal());
  // The cleared values differ: -1 for the document and the Z, 0 for the day's number and "IF" for
  // the serial.
  EXPECT_EQ(c->NumeroCF, -1);
  EXPECT_EQ(c->NumeroCFDia, 0);
  EXPECT_EQ(c->UltimoZ, -1);
  EXPECT_EQ(c->NumeroSerialImpresora, QStringLiteral("IF"));
  EXPECT_FALSE(c->FechaObtenida());

  // Nor on a path that never reaches a printer.
  preparar = nullptr;
  c->Venta = VentaSimple(5003);
  ASSERT_TRUE(c->ImprimirFiscal());
  // The attempt that failed at the port used up no number, so the paper goes from 101 to 102.
  ASSERT_EQ(c->NumeroCF, 102);
  ConfiguracionImpresionFiscal sinRutina = cfg;
  // No driver is registered for this type, so the print fails before one exists. The numbers must
  // be cleared earlier than that, or 102 would remain.
  sinRutina.Tipo = TipoImpresoraFiscal::kVMAX;
  c->EstablecerConfiguracion(sinRutina);
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_EQ(c->NumeroCF, -1);
  EXPECT_EQ(c->UltimoZ, -1);
  EXPECT_EQ(c->NumeroSerialImpresora, QStringLiteral("IF"));
  EXPECT_TRUE(c->Fecha.isNull());
}

TEST_F(ImpresionVentaInterfazTest, UnLeerInfoFallidoTrasTotalizarDaMenosUnoYNoElNumeroAnterior) {
  // With Cache off the final number depends on LeerInfo, the call made to fail further down.
  cfg.Cache = false;
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal());
  ASSERT_EQ(c->NumeroCF, 101);
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.leerInfoFalla = true; };
  c->Venta = VentaSimple(5002);
  // The document is already on the paper when LeerInfo fails. Returning false would invite the
  // caller to print it again, so the lack of a number shows as -1 and in the log.
  EXPECT_TRUE(c->ImprimirFiscal()) << "the document was issued";
  EXPECT_EQ(c->NumeroCF, -1);
  EXPECT_EQ(c->NumeroSerialImpresora, QStringLiteral("IF"));
  EXPECT_EQ(papel->documentos.size(), 2u);
  EXPECT_TRUE(c->Log().contains(QStringLiteral("Obtener Datos de Ultima Transacción...ERROR")))
      << c->Log().toStdString();
}

TEST_F(ImpresionVentaInterfazTest, SinRenglonesValidosNoSeImprimeYSeMarcaOmitida) {
  // Taking out the single line leaves nothing to print.
  venta.Renglones[0].Quitado = true;
  auto c = Controlador();
  // Nothing is printed, yet the result is true. FacturaSkipped is what separates this from an
  // issued document, so callers must look at it as well.
  EXPECT_TRUE(c->ImprimirFiscal());
  EXPECT_TRUE(c->FacturaSkipped);
  // The check comes before any driver is built, so the printer is not touched.
  EXPECT_EQ(creados, 0);
  EXPECT_TRUE(c->Log().contains(
      QStringLiteral("Esta venta no tiene renglones válidos para imprimir. No se emitirá factura.")));
  // The next sale with lines is not marked.
  c->Venta = VentaSimple(5002);
  EXPECT_TRUE(c->ImprimirFiscal());
  EXPECT_FALSE(c->FacturaSkipped);
}

// ---- the log

TEST_F(ImpresionVentaInterfazTest, CadaPasoTerminaSuLineaConSuMarcaYElErrorPideMostrarse) {
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("PasarLinea")); };
  auto c = Controlador();
  // The spies must be connected before the print starts, or the first log entries would be missed
  // and the comparison with the full log would fail.
  QSignalSpy lineas(c.get(), &ControladorImpresoraFiscal::LogAgregado);
  QSignalSpy mostrar(c.get(), &ControladorImpresoraFiscal::RequiereMostrarseEnPantalla);
  EXPECT_FALSE(c->ImprimirFiscal());
  const QString log = c->Log();
  EXPECT_TRUE(log.contains(QStringLiteral("Abrir conexion a puerto COM3...OK\n"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Iniciar Documento Fiscal...OK\n")));
  EXPECT_TRUE(log.contains(QStringLiteral("Agregar Item A1...ERROR\n\nEstado Impresora: \nEstado 0x04\nMensaje "
                                          "Error: \nComando rechazado\n")))
      << log.toStdString();
  // The closing step is logged as an error although Totalizar was not sent: a rejected line keeps
  // the document from being closed.
  EXPECT_TRUE(log.contains(QStringLiteral("Totalizar y cerrar documento fiscal...ERROR\n")));
  EXPECT_TRUE(log.endsWith(QStringLiteral("Resultado Operación: ERROR")));
  EXPECT_FALSE(vistos[0].llamadas.contains(QStringLiteral("Totalizar")));
  QString deLasSenales;
  for (const auto& a : lineas) deLasSenales += a.at(0).toString();
  // The signals carry every piece of the log once and in order, so a window that appends them
  // shows the same text.
  EXPECT_EQ(deLasSenales, log);
  EXPECT_EQ(mostrar.count(), 2);
  // The driver's own trace also receives the window's steps, marked with VENTANA.
  EXPECT_TRUE(vistos[0].traza.contains(QStringLiteral("VENTANA -- Resultado ERROR")));
  EXPECT_TRUE(vistos[0].traza.contains(QStringLiteral("VENTANA -- Iniciar Documento Fiscal")));
}

// ---- the window is never held while the printer works

TEST_F(ImpresionVentaInterfazTest, ElTemporizadorDeLaVentanaSigueMientrasLaImpresoraTardaDoceSegundos) {
  // The printer answers Totalizar after twelve seconds of a clock that only
  // the window's timer moves (100 ms a tick): a held window never lets it.
  std::atomic<int> reloj{0};
  preparar = [&reloj](ImpresoraFiscalGrabadora& d, int) {
    d.alTotalizar = [&reloj] {
      // Real time caps the wait at 20 seconds. If the window were held, the test would then fail
      // on the clock check below instead of hanging.
      QElapsedTimer real;
      real.start();
      while (reloj.load() < 12000 && real.elapsed() < 20000) QThread::msleep(1);
    };
  };
  QTimer tic;
  int tics = 0;
  // This runs on the test's thread, so it fires during the print just if ImprimirFiscal keeps
  // handling events while it waits.
  QObject::connect(&tic, &QTimer::timeout, [&] {
    ++tics;
    reloj += 100;
  });
  tic.start(1);
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal());
  tic.stop();
  EXPECT_GE(reloj.load(), 12000);
  // Each tick adds 100 ms, so 12000 ms need at least 120 ticks.
  EXPECT_GE(tics, 120);
}

TEST_F(ImpresionVentaInterfazTest, LaEsperaDeLaCopiaCorreEnElHiloDeLaImpresora) {
  // With the value 1 the copy is printed without a question, so no answer has to be prepared.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.copias = 1; };
  auto c = Controlador();
  Qt::HANDLE hiloEspera = nullptr;
  int ms = 0;
  // Replaces the real pause before the copy: the test records the length asked for and the thread,
  // and does not wait.
  c->EstablecerEspera([&](int m) {
    hiloEspera = QThread::currentThreadId();
    ms = m;
  });
  ASSERT_TRUE(c->ImprimirFiscal());
  EXPECT_EQ(ms, 3500);
  // A pause on the caller's thread would freeze the window for those 3.5 seconds.
  EXPECT_NE(hiloEspera, QThread::currentThreadId());
  EXPECT_TRUE(vistos[0].llamadas.contains(QStringLiteral("ImprimirCopiaDocumentoNumero")));
}

// ---- pure pieces

TEST(ImpresionVentaInterfazCalculos, PorcentajeDescuentoGlobal) {
  // The result is OtroDescuento x 100 / (SubTotal - Descuentos) to four decimals, ties to even: 18
  // x 100 / 180 = 10. In the last two rows 0.00005 lies halfway between 0 and 0.0001 and goes to
  // 0, while 0.00015 goes to 0.0002. A SubTotal of 0 gives 0, even where the divisor would be -5.
  struct Caso {
    const char* subTotal;
    const char* descuentos;
    const char* otro;
    const char* esperado;
  } casos[] = {
      {"0", "5", "5", "0"},             // nothing to take it from
      {"200", "20", "0", "0"},          // only the lines' discounts
      {"200", "0", "20", "10"},
      {"200", "20", "18", "10"},        // over what the lines leave
      {"-200", "-20", "-18", "10"},     // a credit note
      {"3", "0", "1", "33.3333"},
      {"8", "0", "1", "12.5"},
      {"30000", "0", "1", "0.0033"},    // 0.00333.. to four places
      {"200", "0", "0.0001", "0"},      // 0.00005: a tie goes to the even digit
      {"200", "0", "0.0003", "0.0002"}, // 0.00015
  };
  for (const auto& k : casos) {
    EncabezadoVentaFiscal e;
    e.SubTotal = M(k.subTotal);
    e.Descuentos = M(k.descuentos);
    e.OtroDescuento = M(k.otro);
    EXPECT_EQ(ImpresionVentaInterfaz::PorcentajeDescuentoGlobal(e), M(k.esperado))
        << k.subTotal << " " << k.descuentos << " " << k.otro;
  }
}

TEST(ImpresionVentaInterfazCalculos, OrdenYCodigoDeBarras) {
  // The order number is filled with zeros to twelve digits.
  EXPECT_EQ(ImpresionVentaInterfaz::TextoBarcode(12345), QStringLiteral("000000012345"));
  // The second argument is the width: -1 gives no text and 0 the number as it is. A larger one
  // pads with zeros or, when the number is longer, keeps its last digits, so 12345 at width 3
  // becomes 345.
  EXPECT_EQ(ImpresionVentaInterfaz::TextoNumeroOrden(12345, -1), QString());
  EXPECT_EQ(ImpresionVentaInterfaz::TextoNumeroOrden(12345, 0), QStringLiteral("ORDEN No. 12345"));
  EXPECT_EQ(ImpresionVentaInterfaz::TextoNumeroOrden(12345, 8), QStringLiteral("ORDEN No. 00012345"));
  EXPECT_EQ(ImpresionVentaInterfaz::TextoNumeroOrden(12345, 3), QStringLiteral("ORDEN No. 345"));
}

TEST(ImpresionVentaInterfazCalculos, ArregloDePagos) {
  TotalesPagoFiscal t;
  t.Otros = M("3");  // only the VAT withheld, no movement rows
  // Starts at a value outside those expected, so a call that leaves it unset is noticed.
  qint32 directo = -1;
  auto p = ImpresionVentaInterfaz::ArregloPagos(t, false, &directo);
  // A sale without movement rows gives 2 and one with them gives 0, while a credit note gives 1 in
  // both situations.
  EXPECT_EQ(directo, 2);
  // Without movement rows the 3 withheld does not enter the array, so all slots stay at zero.
  for (const Monto& m : p) EXPECT_TRUE(m.esCero());
  ImpresionVentaInterfaz::ArregloPagos(t, true, &directo);
  EXPECT_EQ(directo, 1);

  t.HayPagos = true;
  t.Efectivo = M("10");
  t.EfectivoEntregado = M("15");
  t.Cheques = M("20");
  t.Otros = M("8");  // other forms plus the VAT withheld
  t.TarjetasDebito = M("30");
  t.TarjetasCredito = M("40");
  p = ImpresionVentaInterfaz::ArregloPagos(t, false, &directo);
  EXPECT_EQ(directo, 0);
  EXPECT_EQ(p[0], M("15"));  // a sale: what the customer handed over
  EXPECT_EQ(p[4], M("20"));
  EXPECT_EQ(p[5], M("8"));
  EXPECT_EQ(p[8], M("30"));
  EXPECT_EQ(p[12], M("40"));
  Monto resto;
  // These are the eleven slots of 0 to 15 that no form of payment above fills.
  for (int i : {1, 2, 3, 6, 7, 9, 10, 11, 13, 14, 15}) resto += p[static_cast<size_t>(i)];
  EXPECT_TRUE(resto.esCero());
  p = ImpresionVentaInterfaz::ArregloPagos(t, true, &directo);
  EXPECT_EQ(directo, 1);
  EXPECT_EQ(p[0], M("10"));  // a credit note: the cash applied
}

}  // namespace

namespace {

class RelojImpresoraTest : public PruebaControladorImpresora {};

TEST_F(RelojImpresoraTest, SoloUnDesfaseDeMasDeCuarentaYCincoMinutosAdvierte) {
  struct Caso {
    int minutos;
    bool advierte;
  } casos[] = {{0, false}, {45, false}, {-45, false}, {46, true}, {-46, true}};
  for (const auto& k : casos) {
    vistos.clear();
    auto c = Controlador();
    // The server's time is the printer's less the given minutes, so 46 puts the printer 46 minutes
    // ahead and -46 puts it behind. Exactly 45 either way gives no warning.
    c->EstablecerRelojServidor([this, k] { return papel->fecha.addSecs(-60LL * k.minutos); });
    // The warning does not stop the print; the document is issued in all five cases.
    ASSERT_TRUE(c->ImprimirFiscal());
    const QString aviso = QStringLiteral("desfasado por ") + QString::number(k.minutos) + QStringLiteral(" minuto(s)");
    EXPECT_EQ(c->Log().contains(aviso), k.advierte) << k.minutos << "\n" << c->Log().toStdString();
  }
}

}  // namespace

namespace {

// Answers Retry and notes the thread it was asked on.
class MensajesDelHilo : public IServicioMensajes {
 public:
  int MsgBox(const QString&, int, const QString&) override {
    hilo = QThread::currentThread();
    return vb::Retry;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
  QThread* hilo = nullptr;
};

class PreguntasImpresoraTest : public PruebaControladorImpresora {};

TEST_F(PreguntasImpresoraTest, LaPreguntaDeUnaRespuestaPerdidaSeHaceEnElHiloDelControlador) {
  MensajesDelHilo m;
  // The message service is shared by the whole program, so this replaces the fixture's own.
  ServicioMensajes::establecer(&m);
  preparar = [](ImpresoraFiscalGrabadora& d, int) {
    d.FallarEn(QStringLiteral("PasarLinea"), 1, ImpresoraFiscalGrabadora::Falla::RespuestaPerdida);
  };
  auto c = Controlador();
  const bool ok = c->ImprimirFiscal();
  // Put back before the first ASSERT, which could leave the function and its local m while the
  // service still pointed to it.
  ServicioMensajes::establecer(&mensajes);
  ASSERT_TRUE(ok) << c->Log().toStdString();
  // The frame is sent from the printer's thread, but the question must come up on the
  // controller's, where windows may be shown.
  EXPECT_EQ(m.hilo, c->thread());
  ASSERT_EQ(vistos[0].lineas.size(), 1u);  // the resent frame added no line
  EXPECT_EQ(papel->documentos.size(), 1u);
}

// Two controllers of the same program print at once from two threads: each
// keeps its own log, numbers and printer.
TEST_F(PreguntasImpresoraTest, DosControladoresAlMismoTiempoNoSeMezclan) {
  auto otroPapel = std::make_shared<PapelFiscal>();
  // The other paper starts at 500, so its first document is 501 and cannot be confused with the
  // 101 of the fixture's paper.
  otroPapel->numeroCF = 500;
  // The factory's table is shared by both threads, so the second printer goes under another type
  // and is registered before either print begins.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica,
                                       [otroPapel] { return std::make_unique<ImpresoraFiscalGrabadora>(otroPapel); });
  ConfiguracionImpresionFiscal otra = cfg;
  otra.Tipo = TipoImpresoraFiscal::kFacturaElectronica;
  // Makes this controller alone log the LeerInfo step, which serves below as a mark that the two
  // logs did not mix.
  otra.Cache = false;
  bool okOtro = false;
  qint32 numeroOtro = 0;
  QString logOtro;
  QThread* estacion = QThread::create([&] {
    // Built inside the thread's function, so the controller belongs to the thread that uses it.
    ControladorImpresoraFiscal c(otra);
    c.Venta = VentaSimple(7001);
    c.EstablecerRelojServidor([otroPapel] { return otroPapel->fecha; });
    okOtro = c.ImprimirFiscal();
    numeroOtro = c.NumeroCF;
    logOtro = c.Log();
  });
  estacion->start();
  auto c = Controlador();
  const bool ok = c->ImprimirFiscal();
  // The results of the other thread may be read once it has ended. The ASSERTs also wait until
  // here, since leaving early would destroy locals that the thread still writes to.
  estacion->wait();
  delete estacion;
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, {});
  ASSERT_TRUE(ok) << c->Log().toStdString();
  ASSERT_TRUE(okOtro) << logOtro.toStdString();
  EXPECT_EQ(c->NumeroCF, 101);
  EXPECT_EQ(numeroOtro, 501);
  EXPECT_EQ(papel->documentos.size(), 1u);
  EXPECT_EQ(otroPapel->documentos.size(), 1u);
  EXPECT_EQ(c->Log().count(QStringLiteral("Preparando Impresión fiscal")), 1);
  EXPECT_EQ(logOtro.count(QStringLiteral("Preparando Impresión fiscal")), 1);
  EXPECT_TRUE(logOtro.contains(QStringLiteral("Obtener Datos de Ultima Transacción...OK")));
  EXPECT_FALSE(c->Log().contains(QStringLiteral("Obtener Datos de Ultima Transacción")));
}

}  // namespace

namespace {

class CopiaFacturaTest : public PruebaControladorImpresora {};

// The driver's value decides the copy: 0 and 7 print none, 1 prints without asking, 2 asks and
// prints after OK, and 3 and 4 obey the answer. Those two differ in the default button, the first
// for 3 and the second for 4.
TEST_F(CopiaFacturaTest, LaCopiaSegunElControladorYLaRespuesta) {
  struct Caso {
    qint32 copias;
    int respuesta;  // 0: no question expected
    bool imprime;
    int estiloBoton;
  } casos[] = {
      {0, 0, false, 0},
      {1, 0, true, 0},
      {2, vb::OK, true, 0},
      {3, vb::OK, true, vb::DefaultButton1},
      {3, vb::Cancel, false, vb::DefaultButton1},
      {4, vb::OK, true, vb::DefaultButton2},
      {4, vb::Cancel, false, vb::DefaultButton2},
      {7, 0, false, 0},
  };
  for (const auto& k : casos) {
    vistos.clear();
    mensajes.limpiar();
    // An answer is prepared just where a question is expected; the count of questions below
    // confirms that no other came up.
    if (k.respuesta) mensajes.responder(k.respuesta);
    preparar = [&k](ImpresoraFiscalGrabadora& d, int) { d.copias = k.copias; };
    auto c = Controlador();
    // An empty wait spares the test the real pause before each copy.
    c->EstablecerEspera([](int) {});
    // Declining the copy does not make the print fail, because the document itself is already
    // issued.
    ASSERT_TRUE(c->ImprimirFiscal()) << k.copias;
    EXPECT_EQ(vistos[0].llamadas.contains(QStringLiteral("ImprimirCopiaDocumentoNumero")), k.imprime) << k.copias;
    EXPECT_EQ(mensajes.preguntas().size(), k.respuesta ? 1u : 0u) << k.copias;
    if (k.copias >= 3 && !mensajes.preguntas().empty()) {
      // The mask leaves the default button and drops the bits for the other buttons and the icon.
      EXPECT_EQ(mensajes.preguntas()[0].estilo & (vb::DefaultButton2 | vb::DefaultButton3), k.estiloBoton);
    }
  }
}

}  // namespace

namespace {

class ImpresionEnCursoTest : public PruebaControladorImpresora {};

TEST_F(ImpresionEnCursoTest, UnSegundoPedidoMientrasImprimeSeRechazaSinTocarElPrimero) {
  // The two flags fix the order of events: the printer's thread reports that it is inside
  // Totalizar, the second request is made, and then the first may finish.
  std::atomic<bool> enTotalizar{false};
  std::atomic<bool> seguir{false};
  preparar = [&](ImpresoraFiscalGrabadora& d, int) {
    d.alTotalizar = [&] {
      enTotalizar = true;
      QElapsedTimer real;
      real.start();
      while (!seguir && real.elapsed() < 10000) QThread::msleep(1);
    };
  };
  auto c = Controlador();
  int rechazos = 0;
  bool intentado = false;
  QTimer tic;
  QObject::connect(&tic, &QTimer::timeout, [&] {
    // Early ticks find the printer not yet in Totalizar and later ones find the attempt made, so
    // the second request happens once.
    if (!enTotalizar || intentado) return;
    intentado = true;
    EXPECT_TRUE(c->Imprimiendo());
    // A nested call on the same controller, made while the outer ImprimirFiscal is handling
    // events. It must return false at once instead of waiting for the first.
    if (!c->ImprimirFiscal()) ++rechazos;
    // Set after the second request has returned; releasing the printer sooner could let the first
    // print finish and the request be accepted.
    seguir = true;
  });
  tic.start(1);
  ASSERT_TRUE(c->ImprimirFiscal()) << c->Log().toStdString();
  tic.stop();
  EXPECT_EQ(rechazos, 1);
  EXPECT_EQ(creados, 1);
  EXPECT_EQ(papel->documentos.size(), 1u);
  // The rejected call must return before it clears or writes anything, so the log still shows a
  // single start.
  EXPECT_EQ(c->Log().count(QStringLiteral("Preparando Impresión fiscal")), 1);
  EXPECT_FALSE(c->Imprimiendo());
}

}  // namespace

namespace {

class ProcesoHijoTest : public PruebaControladorImpresora {};

// A second station made by fork prints on a printer thread of its own.
TEST_F(ProcesoHijoTest, UnProcesoHijoImprimeConSuPropioHiloDeImpresora) {
  auto c = Controlador();
  ASSERT_TRUE(c->ImprimirFiscal());  // the parent's printer thread is running
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // fork copies just the calling thread. The child inherits memory that describes a running
    // printer thread but not the thread itself, so it must start its own or this print would wait
    // without end.
    auto otro = Controlador();
    otro->Venta = VentaSimple(6001);
    // The child has its own copy of the paper, which stands at 101 after the parent's print, so
    // its sale takes 102.
    const bool ok = otro->ImprimirFiscal() && otro->NumeroCF == 102;
    // _exit ends the child here. Returning would let it go on with the rest of the test run as a
    // second copy of the program, and the result reaches the parent as the exit code.
    _exit(ok ? 0 : 1);
  }
  int estado = 0;
  QElapsedTimer real;
  real.start();
  // The parent polls instead of blocking, so a stuck child costs at most about 20 seconds.
  pid_t r = 0;
  while ((r = waitpid(hijo, &estado, WNOHANG)) == 0 && real.elapsed() < 20000) QThread::msleep(5);
  if (r == 0) {
    kill(hijo, SIGKILL);
    // The killed child still has to be waited for, or it would remain as a zombie process.
    waitpid(hijo, &estado, 0);
    FAIL() << "the child never finished its print";
  }
  // The exit code has a meaning just after a normal exit, so a child ended by a signal must fail
  // here first.
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
}

}  // namespace
