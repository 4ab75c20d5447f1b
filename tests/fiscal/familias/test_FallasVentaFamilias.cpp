#include <functional>

#include "PruebaFamilias.h"

namespace {

using Falla = ImpresoraFiscalGrabadora::Falla;

// ---- each failure of a sale: its log, its answer, what is not sent after it

struct CasoFalla {
  const char* nombre;
  Familia familia;
  std::function<void(PedidoImpresionFiscal&, ImpresoraFamiliaGrabadora&)> preparar;
  bool resultado;
  const char* enElLog;      // the log holds this
  const char* noLlamada;    // never called after the failure (may be empty)
  bool textosImpresora;     // the printer's status and error texts are logged
};

class FallaFamiliaTest : public ::testing::TestWithParam<CasoFalla> {};

TEST_P(FallaFamiliaTest, CadaFallaTerminaComoCorresponde) {
  const CasoFalla& k = GetParam();
  PedidoImpresionFiscal p = PedidoSimple();
  p.Venta.Renglones.push_back(RenglonF("B2", "1", "50", "0.16"));
  ImpresoraFamiliaGrabadora d;
  k.preparar(p, d);
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(k.familia, d, e, p);
  EXPECT_EQ(r.OK, k.resultado) << e.log.toStdString();
  EXPECT_TRUE(e.log.contains(QString::fromUtf8(k.enElLog))) << e.log.toStdString();
  if (*k.noLlamada) {
    EXPECT_FALSE(d.llamadas.contains(QString::fromLatin1(k.noLlamada))) << d.llamadas.join(',').toStdString();
  }
  EXPECT_EQ(e.log.contains(QStringLiteral("Mensaje Error: \nComando rechazado")), k.textosImpresora)
      << e.log.toStdString();
  // A document not closed gives no number.
  if (!r.OK) {
    EXPECT_LT(r.NumeroCF, 0);
    EXPECT_TRUE(d.papel()->documentos.empty());
  }
}

auto Falle(const char* op, int vez = 1) {
  return [op, vez](PedidoImpresionFiscal&, ImpresoraFamiliaGrabadora& d) { d.FallarEn(QString::fromLatin1(op), vez); };
}

INSTANTIATE_TEST_SUITE_P(
    Epson, FallaFamiliaTest,
    ::testing::Values(
        CasoFalla{"CambioDeMercancia", Familia::Epson,
                  [](PedidoImpresionFiscal& p, ImpresoraFamiliaGrabadora&) { p.Venta.EsCambio = true; }, false,
                  "Esta impresora fiscal no soporta cambios de mercancía", "LoopAbrirPuerto", false},
        CasoFalla{"PuertoNoAbre", Familia::Epson, Falle("LoopAbrirPuerto"), false,
                  "Abrir conexion a puerto COM4...ERROR", "AbrirCF", false},
        CasoFalla{"AbrirCF", Familia::Epson, Falle("AbrirCF"), false, "Iniciar Documento Fiscal...ERROR",
                  "DatosEncabezado", true},
        CasoFalla{"DatosEncabezado", Familia::Epson, Falle("DatosEncabezado"), false, "CF Dia: 7", "PasarLinea",
                  false},
        // The second line is refused: nothing after it reaches the printer.
        CasoFalla{"PasarLinea", Familia::Epson, Falle("PasarLinea", 2), false, "Agregar Item B2...ERROR", "Totalizar",
                  true},
        CasoFalla{"Totalizar", Familia::Epson, Falle("Totalizar"), false, "Totalizar y cerrar documento fiscal...ERROR",
                  "TotalesObtenidosOK", false},
        // Closed already: the sale is printed.
        CasoFalla{"TotalesObtenidosOK", Familia::Epson,
                  [](PedidoImpresionFiscal&, ImpresoraFamiliaGrabadora& d) { d.totalesTasasOK = false; }, true,
                  "Leer información de redondeo...ERROR", "", false},
        CasoFalla{"LeerInfo", Familia::Epson,
                  [](PedidoImpresionFiscal& p, ImpresoraFamiliaGrabadora& d) {
                    p.Configuracion.Cache = false;
                    d.FallarEn(QStringLiteral("LeerInfo"));
                  },
                  true, "Obtener Datos de Ultima Transacción...ERROR", "", true}),
    [](const auto& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    OtrasFamilias, FallaFamiliaTest,
    ::testing::Values(
        CasoFalla{"NPF542AbrirCF", Familia::NPF542, Falle("AbrirCF"), false, "Iniciar Documento Fiscal...ERROR",
                  "DatosEncabezado", true},
        CasoFalla{"NPF542Totalizar", Familia::NPF542, Falle("Totalizar"), false,
                  "Totalizar y cerrar documento fiscal...ERROR", "LeerInfo", false},
        CasoFalla{"NPF542LeerInfo", Familia::NPF542, Falle("LeerInfo"), true,
                  "Obtener Datos de Ultima Transacción...ERROR", "", true},
        CasoFalla{"BematechCambio", Familia::Bematech,
                  [](PedidoImpresionFiscal& p, ImpresoraFamiliaGrabadora&) { p.Venta.EsCambio = true; }, false,
                  "Esta impresora fiscal no soporta cambios de mercancía", "LoopAbrirPuerto", false},
        CasoFalla{"BematechPuerto", Familia::Bematech, Falle("LoopAbrirPuerto"), false,
                  "Abrir conexion a puerto de comunicaciones...ERROR", "OptimizarPrecio", false},
        CasoFalla{"BematechPasarLinea", Familia::Bematech, Falle("PasarLinea"), false, "Agregar Item A1...ERROR",
                  "Totalizar", true},
        CasoFalla{"BematechSinGranTotal", Familia::Bematech,
                  [](PedidoImpresionFiscal&, ImpresoraFamiliaGrabadora& d) { d.granTotalOK = false; }, true,
                  "Leer información de redondeo\nObtener", "Total_Grantotal", false},
        CasoFalla{"VMAXDatosEncabezado", Familia::VMAX, Falle("DatosEncabezado"), false, "Ultimo Reporte Z: 12",
                  "PasarLinea", false},
        CasoFalla{"VMAXLeerInfo", Familia::VMAX, Falle("LeerInfo"), true,
                  "Obtener Datos de Ultima Transacción...ERROR", "", true}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(FallaFamiliaTest, SinNumeroLeidoLaSerialEsIFYElNumeroSePide) {
  for (Familia f : {Familia::Epson, Familia::NPF542, Familia::Bematech, Familia::VMAX}) {
    SCOPED_TRACE(NombreFamilia(f));
    PedidoImpresionFiscal p = PedidoSimple();
    p.Configuracion.Cache = false;
    ImpresoraFamiliaGrabadora d;
    d.leerInfoFalla = true;
    EntornoGrabado e;
    const ResultadoImpresionFiscal r = ImprimirCon(f, d, e, p);
    EXPECT_TRUE(r.OK);
    EXPECT_EQ(r.NumeroSerialImpresora, QStringLiteral("IF"));
    EXPECT_EQ(r.NumeroCF, -1);
    EXPECT_EQ(r.UltimoZ, -1);
  }
}

// ---- a figure the printer's fields cannot hold: refused before any frame

TEST(CamposExcedidosTest, ElDocumentoSeRechazaAntesDeAbrirElPuerto) {
  for (Familia f : {Familia::Epson, Familia::NPF542, Familia::Bematech, Familia::VMAX}) {
    SCOPED_TRACE(NombreFamilia(f));
    PedidoImpresionFiscal p = PedidoSimple();
    p.Venta.Renglones.push_back(RenglonF("G", "1", "123456789.50", "0.16"));
    ImpresoraFamiliaGrabadora d;
    EntornoGrabado e;
    const ResultadoImpresionFiscal r = ImprimirCon(f, d, e, p);
    EXPECT_FALSE(r.OK);
    // Retrying the same figures cannot help.
    EXPECT_FALSE(r.PuedeReintentar);
    // Only the reason is asked of the driver after its refusal.
    const int i = static_cast<int>(d.llamadas.indexOf(QStringLiteral("VerificarCampos")));
    ASSERT_GE(i, 0);
    EXPECT_EQ(d.llamadas.mid(i + 1), (QStringList{"UltimoEstadoString", "UltimoErrorString"}))
        << d.llamadas.join(',').toStdString();
    EXPECT_FALSE(d.llamadas.contains(QStringLiteral("LoopAbrirPuerto")));
    EXPECT_TRUE(d.lineas.empty());
    EXPECT_TRUE(e.log.contains(QStringLiteral("no cabe en los campos"))) << e.log.toStdString();
    EXPECT_TRUE(e.log.contains(QStringLiteral("...ERROR")));
  }
}

TEST(CamposExcedidosTest, UnPagoQueNoCabeTambienRechaza) {
  PedidoImpresionFiscal p = PedidoSimple();
  p.Venta.Pagos.EfectivoEntregado = MF("100000000");
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  EXPECT_FALSE(ImprimirCon(Familia::Epson, d, e, p).OK);
  EXPECT_FALSE(d.llamadas.contains(QStringLiteral("AbrirCF")));
}

// ---- a lost reply: the same frame again on the user's word, one document

TEST(RespuestaPerdidaTest, ReintentarReenviaElMismoPasoYQuedaUnDocumento) {
  for (Familia f : {Familia::Epson, Familia::NPF542, Familia::Bematech, Familia::VMAX}) {
    SCOPED_TRACE(NombreFamilia(f));
    PedidoImpresionFiscal p = PedidoSimple();
    ImpresoraFamiliaGrabadora d;
    d.FallarEn(QStringLiteral("Totalizar"), 1, Falla::RespuestaPerdida);
    EntornoGrabado e;
    e.respuesta = vb::Retry;
    const ResultadoImpresionFiscal r = ImprimirCon(f, d, e, p);
    EXPECT_TRUE(r.OK) << e.log.toStdString();
    EXPECT_EQ(e.preguntas, 1);
    EXPECT_EQ(d.llamadas.count(QStringLiteral("Totalizar")), 1);
    EXPECT_EQ(d.llamadas.count(QStringLiteral("ReintentarUltimoEnvio")), 1);
    EXPECT_EQ(d.papel()->documentos.size(), 1u);
  }
}

TEST(RespuestaPerdidaTest, CancelarDejaElDocumentoSinConfirmar) {
  PedidoImpresionFiscal p = PedidoSimple();
  ImpresoraFamiliaGrabadora d;
  d.FallarEn(QStringLiteral("PasarLinea"), 1, Falla::RespuestaPerdida);
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Epson, d, e, p);
  EXPECT_FALSE(r.OK);
  EXPECT_EQ(e.preguntas, 1);
  EXPECT_FALSE(d.llamadas.contains(QStringLiteral("Totalizar")));
}

// ---- a former attempt left unsettled: the printer's counter decides

struct CasoPrevio {
  const char* nombre;
  bool devolucion;
  qint32 numeroAntes;  // the printer holds 100 invoices, 40 credit notes
  bool leerInfoFalla;
  bool ok;
  bool imprime;
  qint32 numeroCF;
};

class IntentoPrevioEpsonTest : public ::testing::TestWithParam<CasoPrevio> {};

TEST_P(IntentoPrevioEpsonTest, SoloSeImprimeSiLaImpresoraNoLoNumero) {
  const CasoPrevio& k = GetParam();
  PedidoImpresionFiscal p = PedidoSimple();
  p.EsDevolucion = k.devolucion;
  p.VerificarEmisionPrevia = true;
  p.NumeroAntes = k.numeroAntes;
  ImpresoraFamiliaGrabadora d;
  d.leerInfoFalla = k.leerInfoFalla;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Epson, d, e, p);
  EXPECT_EQ(r.OK, k.ok) << e.log.toStdString();
  EXPECT_EQ(d.llamadas.contains(QStringLiteral("AbrirCF")), k.imprime);
  EXPECT_EQ(d.papel()->documentos.size(), k.imprime ? 1u : 0u);
  EXPECT_EQ(r.NumeroCF, k.numeroCF);
  // Whenever the printer was read, issued before or now, the document
  // carries the printer's date.
  EXPECT_EQ(r.FechaObtenida, !k.leerInfoFalla);
  if (r.FechaObtenida) {
    EXPECT_EQ(r.Fecha, d.papel()->fecha);
  }
  // Unverified, the attempt stays pending with its number before.
  if (k.leerInfoFalla) {
    EXPECT_TRUE(r.DocumentoIniciado);
    EXPECT_EQ(r.NumeroAntes, k.numeroAntes);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, IntentoPrevioEpsonTest,
                         ::testing::Values(CasoPrevio{"YaEmitida", false, 99, false, true, false, 100},
                                           CasoPrevio{"NoEmitida", false, 100, false, true, true, 101},
                                           CasoPrevio{"NotaYaEmitida", true, 39, false, true, false, 40},
                                           CasoPrevio{"NotaNoEmitida", true, 40, false, true, true, 41},
                                           CasoPrevio{"SinVerificar", false, 99, true, false, false, -1}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(IntentoPrevioEpsonTest, UnaFallaTrasAbrirGuardaElNumeroAnterior) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "nota" : "factura");
    PedidoImpresionFiscal p = PedidoSimple();
    p.EsDevolucion = dev;
    ImpresoraFamiliaGrabadora d;
    d.FallarEn(QStringLiteral("PasarLinea"));
    EntornoGrabado e;
    const ResultadoImpresionFiscal r = ImprimirCon(Familia::Epson, d, e, p);
    EXPECT_FALSE(r.OK);
    EXPECT_TRUE(r.DocumentoIniciado);
    EXPECT_EQ(r.NumeroAntes, dev ? 40 : 100);
  }
}

}  // namespace
