#include "PruebaFamilias.h"

namespace {

void EsperarRedondeo(const RedondeoTasaFiscal& r, const char* tasa, const char* base, const char* exento,
                     const char* impuesto) {
  EXPECT_EQ(r.Alicuota, TF(tasa));
  EXPECT_EQ(r.BaseImponible, MF(base));
  EXPECT_EQ(r.Exento, MF(exento));
  EXPECT_EQ(r.Impuesto, MF(impuesto));
}

// ---- Epson: the printer's three rates

TEST(RedondeoEpsonTest, LasTasasQueLaImpresoraDaVanAlRedondeo) {
  PedidoImpresionFiscal p = PedidoSimple();
  ImpresoraFamiliaGrabadora d;
  d.totalesTasas[0] = {MF("200.01"), TF("0.16"), MF("32.00")};
  d.totalesTasas[2] = {MF("10"), TF("0.08"), MF("0.81")};
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Epson, d, e, p);
  ASSERT_TRUE(r.OK);
  EXPECT_TRUE(r.RedondeosPorTasa);
  // The rate the printer left unused adjusts nothing.
  ASSERT_EQ(r.Redondeos.size(), 2u);
  EsperarRedondeo(r.Redondeos[0], "0.16", "200.01", "0", "32");
  EsperarRedondeo(r.Redondeos[1], "0.08", "10", "0", "0.81");
  EXPECT_TRUE(e.log.contains(QStringLiteral("Leer información de redondeo...OK\n")));
}

TEST(RedondeoEpsonTest, LaAnulacionNoLeeElRedondeo) {
  PedidoImpresionFiscal p = PedidoSimple();
  p.EsDevolucion = true;
  p.EsNotaDeCreditoPorAnulacion = true;
  ImpresoraFamiliaGrabadora d;
  d.totalesTasas[0] = {MF("200"), TF("0.16"), MF("32")};
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Epson, d, e, p);
  ASSERT_TRUE(r.OK);
  EXPECT_FALSE(d.llamadas.contains(QStringLiteral("TotalesObtenidosOK")));
  EXPECT_TRUE(r.Redondeos.empty());
  EXPECT_FALSE(e.log.contains(QStringLiteral("redondeo")));
}

// ---- Bematech: computed from the grand total

struct CasoBematech {
  const char* nombre;
  const char* granTotal;
  bool devolucion;
  const char* base;
  const char* impuesto;
};

class RedondeoBematechTest : public ::testing::TestWithParam<CasoBematech> {};

TEST_P(RedondeoBematechTest, BaseEImpuestoDelGranTotal) {
  const CasoBematech& k = GetParam();
  PedidoImpresionFiscal p = PedidoSimple();
  p.EsDevolucion = k.devolucion;
  p.Venta.AlicuotaUnica = TF("0.12");
  p.Venta.Renglones = {RenglonF("A", "1", "100", "0.12")};
  ImpresoraFamiliaGrabadora d;
  d.granTotal = MF(k.granTotal);
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Bematech, d, e, p);
  ASSERT_TRUE(r.OK);
  ASSERT_EQ(r.Redondeos.size(), 1u);
  EsperarRedondeo(r.Redondeos[0], "0.12", k.base, "0", k.impuesto);
}

INSTANTIATE_TEST_SUITE_P(Casos, RedondeoBematechTest,
                         ::testing::Values(CasoBematech{"Venta", "112", false, "100", "12"},
                                           CasoBematech{"NotaDeCredito", "112", true, "-100", "-12"},
                                           // 100.01 / 1.12 = 89.2946...: 89.29, tax 10.7148 -> 10.71.
                                           CasoBematech{"ADosDecimales", "100.01", false, "89.29", "10.71"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(RedondeoBematechTest, UnaVentaExentaLlevaElTotalComoExento) {
  PedidoImpresionFiscal p = PedidoSimple();
  p.Venta.AlicuotaUnica = TF("0");
  p.Venta.ExentoUnico = true;
  p.Venta.Renglones = {RenglonF("E", "1", "50", "0", true)};
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Bematech, d, e, p);
  ASSERT_EQ(r.Redondeos.size(), 1u);
  EsperarRedondeo(r.Redondeos[0], "0", "0", "50", "0");
}

TEST(RedondeoBematechTest, SinRedondeoConVariasTasasOEnUnaAnulacion) {
  struct Caso {
    bool impuestoUnico;
    bool anulacion;
    const char* mensaje;
  };
  for (const Caso& k : {Caso{false, false, "No se procesó redondeo (varias alicuotas)"},
                        Caso{true, true, "No se proceso redondeo (Anulación de Venta)"}}) {
    SCOPED_TRACE(k.mensaje);
    PedidoImpresionFiscal p = PedidoSimple();
    p.Venta.ImpuestoUnico = k.impuestoUnico;
    p.EsDevolucion = k.anulacion;
    p.EsNotaDeCreditoPorAnulacion = k.anulacion;
    ImpresoraFamiliaGrabadora d;
    EntornoGrabado e;
    const ResultadoImpresionFiscal r = ImprimirCon(Familia::Bematech, d, e, p);
    EXPECT_TRUE(r.OK);
    EXPECT_TRUE(r.Redondeos.empty());
    EXPECT_TRUE(e.log.contains(QString::fromUtf8(k.mensaje))) << e.log.toStdString();
  }
}

// ---- Bematech: a sale of total zero is not printed

struct CasoCero {
  const char* granTotal;
  bool omitida;
};

class VentaCeroBematechTest : public ::testing::TestWithParam<CasoCero> {};

TEST_P(VentaCeroBematechTest, UnaVentaDeTotalCeroNoSeImprime) {
  PedidoImpresionFiscal p = PedidoSimple();
  p.Venta.Encabezado.GranTotal = MF(GetParam().granTotal);
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::Bematech, d, e, p);
  EXPECT_TRUE(r.OK);
  EXPECT_EQ(r.FacturaSkipped, GetParam().omitida);
  EXPECT_EQ(d.llamadas.isEmpty(), GetParam().omitida) << d.llamadas.join(',').toStdString();
  EXPECT_EQ(d.papel()->documentos.size(), GetParam().omitida ? 0u : 1u);
  EXPECT_EQ(e.log.contains(QStringLiteral("VENTA CON MONTO CERO\nLa factura fue omitida debido a que esta impresora "
                                          "no soporta impresión de facturas con monto cero.\n")),
            GetParam().omitida);
}

// Within the currency's minimum (0.01) an amount is zero.
INSTANTIATE_TEST_SUITE_P(Casos, VentaCeroBematechTest,
                         ::testing::Values(CasoCero{"0", true}, CasoCero{"0.004", true}, CasoCero{"-0.004", true},
                                           CasoCero{"0.01", false}, CasoCero{"232", false}));

// ---- VMAX: a zero difference for a single-rate sale

TEST(RedondeoVMAXTest, UnaSolaTasaDejaDiferenciaCeroVariasNoTocan) {
  struct Caso {
    bool impuestoUnico;
    bool anulacion;
  };
  for (const Caso& k : {Caso{true, false}, Caso{true, true}, Caso{false, false}}) {
    SCOPED_TRACE(std::string(k.impuestoUnico ? "una tasa" : "varias") + (k.anulacion ? " anulacion" : ""));
    PedidoImpresionFiscal p = PedidoSimple();
    p.Venta.ImpuestoUnico = k.impuestoUnico;
    p.EsDevolucion = k.anulacion;
    p.EsNotaDeCreditoPorAnulacion = k.anulacion;
    ImpresoraFamiliaGrabadora d;
    EntornoGrabado e;
    const ResultadoImpresionFiscal r = ImprimirCon(Familia::VMAX, d, e, p);
    ASSERT_TRUE(r.OK);
    EXPECT_TRUE(r.RedondeosPorTasa);
    if (k.impuestoUnico) {
      ASSERT_EQ(r.Redondeos.size(), 1u);
      EsperarRedondeo(r.Redondeos[0], "0.16", "0", "0", "0");
    } else {
      EXPECT_TRUE(r.Redondeos.empty());
      EXPECT_TRUE(e.log.contains(QStringLiteral("No se procesó redondeo (varias alicuotas)")));
    }
  }
}

TEST(RedondeoNPF542Test, NoLeeNiCalculaRedondeo) {
  PedidoImpresionFiscal p = PedidoSimple();
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  const ResultadoImpresionFiscal r = ImprimirCon(Familia::NPF542, d, e, p);
  ASSERT_TRUE(r.OK);
  EXPECT_FALSE(r.RedondeosPorTasa);
  EXPECT_FALSE(e.log.contains(QStringLiteral("redondeo")));
}

}  // namespace
