#include "PruebaFamilias.h"

namespace {

// ---- the call order of a sale and of a credit note, and the numbers read

struct CasoOrden {
  const char* nombre;
  Familia familia;
  bool devolucion;
  bool cache;
  QStringList llamadas;
  qint32 numeroCF;  // 100 invoices and 40 credit notes before
  bool numeroAlAbrir;
};

const QStringList kCreacion = {"Tasa1Alicuota=", "CorrelativoAutomaticoFactura", "CorrelativoAutomaticoNC",
                               "MismoCorrelativoParaFacturaYNDC", "VerificarCampos", "LoopAbrirPuerto"};

QStringList Con(QStringList resto) { return kCreacion + resto; }

class OrdenFamiliaTest : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(OrdenFamiliaTest, LaVentaLlamaAlDriverEnElOrdenDeSuFamilia) {
  const CasoOrden& k = GetParam();
  PedidoImpresionFiscal p = PedidoSimple();
  p.EsDevolucion = k.devolucion;
  p.Configuracion.Cache = k.cache;
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(k.familia, d, e, p);
  ASSERT_TRUE(r.OK) << e.log.toStdString();
  EXPECT_EQ(d.llamadas, k.llamadas);
  EXPECT_EQ(r.NumeroCF, k.numeroCF);
  EXPECT_EQ(r.NumeroCFDia, 8);
  EXPECT_EQ(r.UltimoZ, 12);
  EXPECT_EQ(r.NumeroSerialImpresora, QStringLiteral("Z1B0001234"));
  EXPECT_TRUE(r.NumeroCFObtenido);
  EXPECT_EQ(d.totalizarEsDevolucion, k.devolucion);
  ASSERT_EQ(d.lineas.size(), 1u);
  EXPECT_EQ(d.lineas[0].EsDevolucion, k.devolucion);
  EXPECT_EQ(d.papel()->documentos.size(), 1u);
  // The rate of the default class goes to the driver as its first rate.
  EXPECT_EQ(d.tasas[0], TF("0.16"));
}

INSTANTIATE_TEST_SUITE_P(
    Familias, OrdenFamiliaTest,
    ::testing::Values(
        CasoOrden{"EpsonVentaCache", Familia::Epson, false, true,
                  Con({"AbrirCF", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "FechaObtenida", "DatosEncabezado",
                       "PasarLinea", "Totalizar", "TotalesObtenidosOK", "NumeroCF", "NumeroCFDia", "UltimoZLeido",
                       "SerialImpresora"}),
                  101, true},
        CasoOrden{"EpsonNotaCache", Familia::Epson, true, true,
                  Con({"AbrirCF", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "FechaObtenida", "NumeroNC", "DatosEncabezado",
                       "PasarLinea", "Totalizar", "TotalesObtenidosOK", "NumeroNC", "NumeroCFDia", "UltimoZLeido",
                       "SerialImpresora"}),
                  41, true},
        CasoOrden{"EpsonVentaLeerInfo", Familia::Epson, false, false,
                  Con({"AbrirCF", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "FechaObtenida", "DatosEncabezado",
                       "PasarLinea", "Totalizar", "TotalesObtenidosOK", "LeerInfo", "NumeroCF", "NumeroCFDia",
                       "UltimoZLeido", "SerialImpresora"}),
                  101, true},
        CasoOrden{"EpsonNotaLeerInfo", Familia::Epson, true, false,
                  Con({"AbrirCF", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "FechaObtenida", "NumeroNC", "DatosEncabezado",
                       "PasarLinea", "Totalizar", "TotalesObtenidosOK", "LeerInfo", "NumeroNC", "NumeroCFDia",
                       "UltimoZLeido", "SerialImpresora"}),
                  41, true},
        // "Cache" means nothing to the families that read no counters when
        // the document opens.
        CasoOrden{"NPF542Venta", Familia::NPF542, false, true,
                  Con({"AbrirCF", "DatosEncabezado", "PasarLinea", "Totalizar", "LeerInfo", "NumeroCF", "NumeroCFDia",
                       "UltimoZLeido", "SerialImpresora"}),
                  101, false},
        // One counter: the credit note reports the invoice counter.
        CasoOrden{"NPF542Nota", Familia::NPF542, true, true,
                  Con({"AbrirCF", "DatosEncabezado", "PasarLinea", "Totalizar", "LeerInfo", "NumeroCF", "NumeroCFDia",
                       "UltimoZLeido", "SerialImpresora"}),
                  100, false},
        CasoOrden{"BematechVenta", Familia::Bematech, false, true,
                  Con({"OptimizarPrecio", "AbrirCF", "DatosEncabezado", "PasarLinea", "Totalizar", "Total_GranTotalOK",
                       "Total_Grantotal", "LeerInfo", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "SerialImpresora"}),
                  101, false},
        CasoOrden{"BematechNota", Familia::Bematech, true, true,
                  Con({"OptimizarPrecio", "AbrirCF", "DatosEncabezado", "PasarLinea", "Totalizar", "Total_GranTotalOK",
                       "Total_Grantotal", "LeerInfo", "NumeroCF", "NumeroCFDia", "UltimoZLeido", "SerialImpresora"}),
                  100, false},
        CasoOrden{"VMAXVenta", Familia::VMAX, false, true,
                  Con({"AbrirCF", "UltimoZLeido", "FechaObtenida", "DatosEncabezado", "PasarLinea", "Totalizar",
                       "LeerInfo", "NumeroCF", "NumeroNC", "NumeroCFDia", "UltimoZLeido", "SerialImpresora"}),
                  101, false},
        CasoOrden{"VMAXNota", Familia::VMAX, true, true,
                  Con({"AbrirCF", "UltimoZLeido", "FechaObtenida", "DatosEncabezado", "PasarLinea", "Totalizar",
                       "LeerInfo", "NumeroCF", "NumeroNC", "NumeroCFDia", "UltimoZLeido", "SerialImpresora"}),
                  41, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(OrdenFamiliaTest, ElLogDeEpsonMuestraLosContadoresAlAbrirYLaFecha) {
  PedidoImpresionFiscal p = PedidoSimple();
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Epson, d, e, p);
  ASSERT_TRUE(r.OK);
  EXPECT_TRUE(e.log.startsWith(QStringLiteral("PROTOCOLO FISCAL EPSON\nAbrir conexion a puerto COM4...OK\n")))
      << e.log.toStdString();
  EXPECT_TRUE(e.log.contains(QStringLiteral("CF Acumulado: 100\nCF Dia: 7\nUltimo Z: 12\n"))) << e.log.toStdString();
  EXPECT_TRUE(e.log.contains(QStringLiteral("Determinar Datos de Ultima Transacción (C)...OK\n")));
  EXPECT_TRUE(r.FechaObtenida);
  EXPECT_EQ(r.Fecha, d.papel()->fecha);
  // The window's lines reach the driver's trace.
  EXPECT_TRUE(d.traza.contains(QStringLiteral("VENTANA -- PROTOCOLO FISCAL EPSON\n")));
}

TEST(OrdenFamiliaTest, VMAXMuestraAmbosContadoresLeidos) {
  PedidoImpresionFiscal p = PedidoSimple();
  p.EsDevolucion = true;
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::VMAX, d, e, p);
  ASSERT_TRUE(r.OK);
  EXPECT_TRUE(e.log.contains(QStringLiteral("Ultimo Reporte Z: 12\n")));
  EXPECT_TRUE(e.log.contains(QStringLiteral("CF leido acumulado: 100\nNC leido acumulado: 41\n"))) << e.log.toStdString();
  EXPECT_EQ(r.NumeroCF, 41);
}

// ---- the header each family sends

TEST(EncabezadoFamiliaTest, ClienteVendedorOrdenYFacturaAfectada) {
  for (Familia f : {Familia::Epson, Familia::NPF542, Familia::Bematech, Familia::VMAX}) {
    SCOPED_TRACE(NombreFamilia(f));
    PedidoImpresionFiscal p = PedidoSimple();
    p.EsDevolucion = true;
    p.DAF_Numero = 880;
    p.DAF_SerialIF = QStringLiteral("Z1B0000001");
    p.Configuracion.ImprimirOrdenCompra = 6;
    ImpresoraFamiliaGrabadora d;
    EntornoGrabado e;
    ASSERT_TRUE(ImprimirCon(f, d, e, p).OK);
    ASSERT_EQ(d.encabezados.size(), 1u);
    const EncabezadoDocumentoFiscal& h = d.encabezados[0];
    EXPECT_EQ(h.Nombre, QStringLiteral("Comercial Andes"));
    EXPECT_EQ(h.RIF, QStringLiteral("J-12345678-9"));
    EXPECT_EQ(h.Vendedor, QStringLiteral("Vend: ANA"));
    // Only Bematech prints the order number; NPF542 no affected invoice.
    EXPECT_EQ(h.NumeroOrden, f == Familia::Bematech ? QStringLiteral("ORDEN No. 007001") : QString());
    EXPECT_EQ(h.DAF_Numero, f == Familia::NPF542 ? 0 : 880);
    EXPECT_EQ(h.DAF_SerialIF, f == Familia::NPF542 ? QString() : QStringLiteral("Z1B0000001"));
  }
}

// ---- lines: quantity, item code, unit, full description

struct CasoCantidad {
  Familia familia;
  const char* enviada;  // for a line of -3
  bool conCodigoYUnidad;
};

class RenglonFamiliaTest : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(RenglonFamiliaTest, LaCantidadDeUnaDevolucionYLosDatosDelRenglon) {
  const CasoCantidad& k = GetParam();
  PedidoImpresionFiscal p = PedidoSimple();
  p.EsDevolucion = true;
  p.Venta.Renglones = {RenglonF("R9", "-3", "10", "0.16")};
  p.Venta.Renglones[0].Descuento = MF("1");
  p.Venta.Renglones[0].DescuentoPrP = MF("0.5");
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  ASSERT_TRUE(ImprimirCon(k.familia, d, e, p).OK);
  ASSERT_EQ(d.lineas.size(), 1u);
  const LineaDocumentoFiscal& l = d.lineas[0];
  EXPECT_EQ(l.Cantidad, MF(k.enviada));
  EXPECT_EQ(l.DescuentoUnitario, MF("1.5"));
  EXPECT_EQ(l.Alicuota, TF("0.16"));
  EXPECT_EQ(l.CodigoItem, k.conCodigoYUnidad ? QStringLiteral("R9") : QString());
  EXPECT_EQ(l.AbreviaturaUnidad, k.conCodigoYUnidad ? QStringLiteral("UND") : QString());
  EXPECT_TRUE(e.log.contains(QStringLiteral("Agregar Item R9...OK\n")));
}

INSTANTIATE_TEST_SUITE_P(Familias, RenglonFamiliaTest,
                         ::testing::Values(CasoCantidad{Familia::Epson, "3", true},
                                           CasoCantidad{Familia::NPF542, "-3", false},
                                           CasoCantidad{Familia::Bematech, "3", true},
                                           // This driver takes the absolute value itself.
                                           CasoCantidad{Familia::VMAX, "-3", false}),
                         [](const auto& i) { return std::string(NombreFamilia(i.param.familia)); });

TEST(RenglonFamiliaTest, ObligarDescripcionCompletaValeEnTodasLasFamilias) {
  for (Familia f : {Familia::Epson, Familia::NPF542, Familia::Bematech, Familia::VMAX}) {
    for (bool obligar : {false, true}) {
      SCOPED_TRACE(std::string(NombreFamilia(f)) + (obligar ? " obligar" : " libre"));
      PedidoImpresionFiscal p = PedidoSimple();
      p.Configuracion.ObligarDescripcionCompleta = obligar;
      p.Venta.Renglones.push_back(RenglonF("B2", "1", "50", "0.16"));
      p.Venta.Renglones[1].EsDescripcionAlternativa = true;
      ImpresoraFamiliaGrabadora d;
      EntornoGrabado e;
      ASSERT_TRUE(ImprimirCon(f, d, e, p).OK);
      ASSERT_EQ(d.lineas.size(), 2u);
      EXPECT_EQ(d.lineas[0].SoloDescripcionCompleta, obligar);
      EXPECT_TRUE(d.lineas[1].SoloDescripcionCompleta);
    }
  }
}

TEST(RenglonFamiliaTest, LosRenglonesQuitadosNoSeEnvian) {
  PedidoImpresionFiscal p = PedidoSimple();
  p.Venta.Renglones.push_back(RenglonF("Q", "1", "5", "0.16"));
  p.Venta.Renglones.back().Quitado = true;
  p.Venta.Renglones.push_back(RenglonF("C3", "1", "5", "0.16"));
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  ASSERT_TRUE(ImprimirCon(Familia::Epson, d, e, p).OK);
  ASSERT_EQ(d.lineas.size(), 2u);
  EXPECT_EQ(d.lineas[1].CodigoItem, QStringLiteral("C3"));
}

}  // namespace
