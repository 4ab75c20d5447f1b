#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AyudaPos.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/TotalesVenta.h"
#include "pos/PanelTotalesPos.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/EntornoVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

struct CasoPanel {
  const char* nombre;
  std::vector<LineaVenta> lineas;
  const char* descuentoGlobal;
  const char* retencionIVA;
  // Expected captions.
  const char* subtotal;
  const char* descuento;
  const char* neto;
  const char* impuesto;
  const char* retenciones;
  const char* total;
};

// Rates 12 % general, 8 % reduced, 31 % additional.
const CasoPanel kCasos[] = {
    {"descuento_global_una_tasa", {LineaPos("2", "100")}, "20", "0",
     "200.00", "(10%) 20.00", "180.00", "21.60", "0.00", "201.60"},
    // Without a document discount each line keeps its own rate.
    {"tasas_mezcladas", {LineaPos("1", "100"), LineaPos("1", "100", "0", 1), LineaPos("1", "50", "0", 0, true)},
     "0", "0", "250.00", "(0%) 0.00", "250.00", "20.00", "0.00", "270.00"},
    // With one, the discount is shared over the lines by amount and each
    // share is taxed at its line's rate: 100 - 10 at 12 %, 100 - 10 at 8 %,
    // the exempt 50 - 5 untaxed.
    {"tasas_mezcladas_con_descuento_global",
     {LineaPos("1", "100"), LineaPos("1", "100", "0", 1), LineaPos("1", "50", "0", 0, true)}, "25", "0",
     "250.00", "(10%) 25.00", "225.00", "18.00", "0.00", "243.00"},
    {"solo_exentas_con_descuento_global", {LineaPos("1", "100", "0", 0, true)}, "10", "0",
     "100.00", "(10%) 10.00", "90.00", "0.00", "0.00", "90.00"},
    // 30 over the net bases 180 and 100: (180 - 19.2857) x 12 % + (100 - 10.7143) x 31 %,
    // each class to its own cent: 19.29 + 27.68.
    {"descuentos_de_linea_y_global", {LineaPos("2", "100", "10"), LineaPos("1", "100", "0", 2)}, "30", "0",
     "300.00", "(17%) 50.00", "250.00", "46.97", "0.00", "296.97"},
    {"retencion_de_impuesto", {LineaPos("1", "1000")}, "0", "90",
     "1,000.00", "(0%) 0.00", "1,000.00", "120.00", "90.00", "1,030.00"},
    {"sin_importe", {}, "0", "0", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
};

class PanelTotalesPosTabla : public PruebaRegionalPos, public ::testing::WithParamInterface<CasoPanel> {};

TEST_P(PanelTotalesPosTabla, Textos) {
  const CasoPanel& c = GetParam();
  clsRegistroVenta venta(std::make_shared<EntornoVenta>(), [] {
    return std::make_unique<clsRenglonFactura>(
        std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31")));
  });
  venta.Limpiar();
  for (const LineaVenta& l : c.lineas) {
    bool condensar = false;
    venta.Renglones().AgregarLinea(l, condensar);
  }
  venta.DescuentoGlobal(M(c.descuentoGlobal));
  venta.EstablecerRetencionIVA(M(c.retencionIVA));
  const TextosTotalesPos t = PanelTotalesPos::Textos(venta, mascara, QStringLiteral("ISLR"));
  EXPECT_EQ(t.Subtotal, QString::fromUtf8(c.subtotal));
  EXPECT_EQ(t.Descuento, QString::fromUtf8(c.descuento));
  EXPECT_EQ(t.Neto, QString::fromUtf8(c.neto));
  EXPECT_EQ(t.Impuesto, QString::fromUtf8(c.impuesto));
  EXPECT_EQ(t.Retenciones, QString::fromUtf8(c.retenciones));
  EXPECT_EQ(t.TotalGeneral, QString::fromUtf8(c.total));
  EXPECT_EQ(t.TotalAPagar, venta.TotalesVentaParaRepintar().NetoAPagar);
}

INSTANTIATE_TEST_SUITE_P(Totales, PanelTotalesPosTabla, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// An instalment billed in each country: its amount before tax (a third of
// a total, the tax taken out, to four decimals) whose base and tax each end
// in a part of a cent. The panel shows the figures the header is stored
// with: the base rounded once, the tax its class's own rounded once (its
// base's tax, to the cent) and the total their sum, on screen as in the
// rows.
TEST_F(PruebaRegionalPos, ElImpuestoEnPantallaEsElGuardadoEnCadaPais) {
  const struct {
    const char* pais;
    const char* alicuota;
    const char* precio;
    const char* neto;
    const char* impuesto;
    const char* total;
  } casos[] = {
      {"VE", "0.16", "24.7127", "24.71", "3.95", "28.66"}, {"DO", "0.18", "14.1243", "14.12", "2.54", "16.66"},
      {"MX", "0.16", "14.3937", "14.39", "2.30", "16.69"}, {"CO", "0.19", "14.0140", "14.01", "2.66", "16.67"},
      {"PA", "0.07", "15.6044", "15.60", "1.09", "16.69"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    clsRegistroVenta venta(std::make_shared<EntornoVenta>(), [&] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M(c.alicuota), M("0"), M("0")));
    });
    venta.Limpiar();
    bool condensar = false;
    venta.Renglones().AgregarLinea(LineaPos("1", c.precio), condensar);
    const TextosTotalesPos t = PanelTotalesPos::Textos(venta, mascara, QStringLiteral("ISLR"));
    EXPECT_EQ(t.Neto, QString::fromUtf8(c.neto));
    EXPECT_EQ(t.Impuesto, QString::fromUtf8(c.impuesto));
    EXPECT_EQ(t.TotalGeneral, QString::fromUtf8(c.total));
    // The header the save writes from the same totals.
    const TotalesVenta v = venta.TotalesVentaParaRepintar();
    EncabezadoVenta e;
    e.SubTotal = v.TotalImporte;
    e.Descuentos = v.TotalDescuento;
    e.OtroDescuento = v.DescuentoGlobal;
    e.Impuestos = v.Impuesto;
    e.GranTotal = v.Total;
    TotalesDocumentoVenta::RedondearEncabezado(e);
    EXPECT_EQ(e.SubTotal - e.Descuentos - e.OtroDescuento, M(c.neto));
    EXPECT_EQ(e.Impuestos, M(c.impuesto));
    EXPECT_EQ(e.GranTotal, M(c.total));
  }
}

TEST_F(PruebaRegionalPos, LasRetencionesMuestranCadaUnaEnLaAyuda) {
  TotalesVenta t;
  t.RetencionIVA = M("9");
  t.RetencionISLR = M("3.5");
  t.NetoAPagar = M("100");
  const TextosTotalesPos x = PanelTotalesPos::Textos(t, mascara, QStringLiteral("IVA"), QStringLiteral("ISLR"));
  EXPECT_EQ(x.Retenciones, QStringLiteral("12.50"));
  EXPECT_EQ(x.AyudaRetenciones, QString::fromUtf8("Retención IVA: 9.00 / ISLR: 3.50"));
  EXPECT_FALSE(x.ResumenRetenciones.isEmpty());
}

TEST(ColorTotalPos, MonocromaticoSoloConUno) {
  EXPECT_EQ(PanelTotalesPos::ColorTotal(1), PanelTotalesPos::kBlanco);
  EXPECT_EQ(PanelTotalesPos::ColorTotal(0), PanelTotalesPos::kVerde);
  EXPECT_EQ(PanelTotalesPos::ColorTotal(2), PanelTotalesPos::kVerde);
  EXPECT_EQ(PanelTotalesPos::ColorTotal(std::nullopt), PanelTotalesPos::kVerde);
}

TEST(NumeracionPos, FacturaYNotaDeCredito) {
  EncabezadoVenta e;
  auto vacias = PanelTotalesPos::Numeracion(e, QStringLiteral("dd/mm/yyyy"));
  for (const auto& et : vacias) {
    EXPECT_TRUE(et.Texto.isEmpty());
    EXPECT_TRUE(et.Ayuda.isEmpty());
    EXPECT_EQ(et.ColorTexto, EtiquetaEmisionFiscal::Color::Negro);
  }
  auto& f = e.Documentos[EncabezadoVenta::DocFactura];
  f.Existe = true;
  f.PrefijoNumero = QStringLiteral("A-");
  f.Numero = QStringLiteral("00012");
  f.Fecha = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
  auto& n = e.Documentos[EncabezadoVenta::DocNotaCredito];
  n.Existe = true;
  n.Numero = QStringLiteral("7");
  n.Fecha = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
  auto dos = PanelTotalesPos::Numeracion(e, QStringLiteral("dd/mm/yyyy"));
  EXPECT_EQ(dos[0].Texto, QStringLiteral("A-00012"));
  EXPECT_EQ(dos[0].Ayuda, QString::fromUtf8("Emisión: 04/03/2026"));
  EXPECT_EQ(dos[1].Texto, QStringLiteral("00007"));
  EXPECT_EQ(dos[1].Ayuda, QString::fromUtf8("Emisión: 05/03/2026"));
}

TEST(RedondeoTotalPos, BajaAMultiploDeQuinientos) {
  const struct {
    const char* total;
    const char* ofrecido;
  } casos[] = {{"12345.67", "12000"}, {"12499.5", "12500"}, {"12498.5", "12000"},
               {"12500.5", "12500"}, {"499.99", "500"},
               {"499.4", "0"}, {"1000", "1000"}};
  for (const auto& c : casos)
    EXPECT_EQ(PanelTotalesPos::TotalRedondeadoOfrecido(M(c.total)), M(c.ofrecido)) << c.total;
  EXPECT_TRUE(PanelTotalesPos::RedondeoAceptable(M("1000")));
  EXPECT_FALSE(PanelTotalesPos::RedondeoAceptable(M("1000.01")));
}

// An amount or a percentage typed is the discount the totals show, with or
// without line discounts beside it; only a total typed with tax comes off
// at the sale's rate.
TEST(DescuentoDocumentoPos, SinImpuestoSoloLoQueVieneDeUnTotal) {
  const struct {
    const char* nombre;
    const char* d;
    bool exento;
    const char* alicuota;
    bool deTotal;
    const char* esperado;
  } casos[] = {
      {"monto_tecleado", "112", false, "0.12", false, "112"},
      {"total_con_impuesto", "112", false, "0.12", true, "100"},
      {"total_a_tasa_reducida", "108", false, "0.08", true, "100"},
      {"total_exento", "50", true, "0.12", true, "50"},
      {"total_sin_impuesto", "50", false, "0", true, "50"},
      {"cero", "0", false, "0.12", true, "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PanelTotalesPos::DescuentoDocumento(M(c.d), c.exento, M(c.alicuota), c.deTotal), M(c.esperado))
        << c.nombre;
}

// The discount box's tool tip tells the lines' own discounts apart from the
// discount on the total, the amount typed with its percentage of what the
// lines leave (0,37 of 45,00); with no discount on the total it says
// nothing. The box adds both.
class AyudaDescuentoPos : public PruebaRegionalPos {};

TEST_F(AyudaDescuentoPos, ElDescuentoSobreElTotalSeMuestraComoSeTecleo) {
  const struct {
    const char* deLinea;
    const char* total;
    const char* texto;
    const char* ayuda;
  } casos[] = {
      {"5", "0.37", "(11%) 5.37", "Descuento de los renglones: 5.00 / Descuento sobre el total: (1%) 0.37"},
      {"0", "4.5", "(9%) 4.50", "Descuento de los renglones: 0.00 / Descuento sobre el total: (9%) 4.50"},
      {"5", "4.5", "(19%) 9.50", "Descuento de los renglones: 5.00 / Descuento sobre el total: (10%) 4.50"},
      {"5", "0", "(10%) 5.00", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsRegistroVenta venta(std::make_shared<EntornoVenta>(), [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31")));
    });
    venta.Limpiar();
    bool condensar = false;
    venta.Renglones().AgregarLinea(LineaPos("1", "50", c.deLinea), condensar);
    venta.DescuentoGlobal(M(c.total));
    const TextosTotalesPos t = PanelTotalesPos::Textos(venta, mascara, QStringLiteral("ISLR"));
    EXPECT_EQ(t.Descuento, QString::fromUtf8(c.texto));
    EXPECT_EQ(t.AyudaDescuento, QString::fromUtf8(c.ayuda));
  }
}

}  // namespace
