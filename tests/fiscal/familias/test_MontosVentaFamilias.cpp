#include "PruebaFamilias.h"

namespace {

using Estilo = RutinaVentaFamilia::EstiloSeriales;

// ---- the serials of a line

struct CasoSeriales {
  const char* nombre;
  const char* cantidad;
  QStringList seriales;
  QStringList textos;
  Estilo estilo;
  bool imprimirSeriales;
  const char* esperado;
};

class SerialesTest : public ::testing::TestWithParam<CasoSeriales> {};

TEST_P(SerialesTest, TextoExtraDeLosSeriales) {
  const CasoSeriales& k = GetParam();
  RenglonVentaFiscal r = RenglonF("S", k.cantidad, "10", "0.16");
  r.RequiereSerial = true;
  r.Seriales = k.seriales;
  r.TextosSeriales = k.textos;
  EXPECT_EQ(RutinaVentaFamilia::TextoSeriales(r, k.imprimirSeriales, k.estilo), QString::fromUtf8(k.esperado));
}

const QStringList kCinco = {"S1", "S2", "S3", "S4", "S5"};

INSTANTIATE_TEST_SUITE_P(
    Casos, SerialesTest,
    ::testing::Values(
        // Half to even: 2.5 reads two serials, 3.5 four.
        CasoSeriales{"DosYMedio", "2.5", kCinco, {}, Estilo::Epson, true, "S1\rS2"},
        CasoSeriales{"TresYMedio", "3.5", kCinco, {}, Estilo::Epson, true, "S1\rS2\rS3\rS4"},
        CasoSeriales{"Devolucion", "-2", kCinco, {}, Estilo::Epson, true, "S1\rS2"},
        // The part before the first blank, with the text of that serial.
        CasoSeriales{"ConBlanco", "1", {"ABC 123"}, {"Color: Rojo"}, Estilo::Epson, true, "ABC\rColor: Rojo"},
        CasoSeriales{"EpsonTextos", "2", {"S1", "S2"}, {"T1", ""}, Estilo::Epson, true, "S1\rT1\rS2"},
        CasoSeriales{"BematechTextos", "2", {"S1", "S2"}, {"T1", ""}, Estilo::Bematech, true, "S1 T1 S2"},
        CasoSeriales{"VMAXTextos", "2", {"S1", "S2"}, {"T1", ""}, Estilo::VMAX, true, "S1 T1\r\nS2"},
        // Empty serials and blanks around a text leave nothing behind.
        CasoSeriales{"Vacios", "3", {"", "S2", ""}, {"", "  T2  ", ""}, Estilo::Bematech, true, "S2 T2"},
        CasoSeriales{"MenosSerialesQueCantidad", "4", {"S1"}, {}, Estilo::VMAX, true, "S1"},
        CasoSeriales{"SerialesApagados", "2", {"S1", "S2"}, {"T1", "T2"}, Estilo::Epson, false, ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(SerialesTest, UnRenglonSinSerialesNoLosImprime) {
  RenglonVentaFiscal r = RenglonF("S", "1", "10", "0.16");
  r.Seriales = {"S1"};
  EXPECT_TRUE(RutinaVentaFamilia::TextoSeriales(r, true, Estilo::Epson).isEmpty());
  r.RequiereSerialCompuesto = true;
  EXPECT_EQ(RutinaVentaFamilia::TextoSeriales(r, true, Estilo::Epson), QStringLiteral("S1"));
}

TEST(SerialesTest, ElResumenDelCompuestoSigueALosSerialesSegunLaFamilia) {
  struct Caso {
    Familia familia;
    bool seriales;
    const char* esperado;
  };
  for (const Caso& k : {Caso{Familia::Epson, true, "S1\rT1\rRojo, Grande"}, Caso{Familia::Epson, false, "Rojo, Grande"},
                        Caso{Familia::Bematech, true, "S1 T1 Rojo, Grande"}, Caso{Familia::NPF542, true, "S1\rT1"},
                        Caso{Familia::VMAX, true, "S1 T1"}}) {
    SCOPED_TRACE(std::string(NombreFamilia(k.familia)) + (k.seriales ? "" : " sin seriales"));
    PedidoImpresionFiscal p = PedidoSimple();
    p.Configuracion.Seriales = k.seriales;
    RenglonVentaFiscal& r = p.Venta.Renglones[0];
    r.Cant = MF("1");
    r.RequiereSerial = true;
    r.Seriales = {"S1"};
    r.TextosSeriales = {"T1"};
    r.ResumenVariantes = QStringLiteral("Rojo, Grande");
    ImpresoraFamiliaGrabadora d;
    EntornoGrabado e;
    ASSERT_TRUE(ImprimirCon(k.familia, d, e, p).OK);
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_EQ(d.lineas[0].TextoExtra, QString::fromUtf8(k.esperado));
  }
}

// ---- the discount percentage

struct CasoPorcentaje {
  const char* subTotal;
  const char* descuentosLineas;
  const char* otroDescuento;
  const char* esperado;
};

class PorcentajeTest : public ::testing::TestWithParam<CasoPorcentaje> {};

// The document's own discount over what the lines left: the lines' discounts
// went with each line and are not taken off a second time.
TEST_P(PorcentajeTest, DescuentoDelDocumentoSobreLoQueDejanLosRenglones) {
  EncabezadoVentaFiscal e;
  e.SubTotal = MF(GetParam().subTotal);
  e.Descuentos = MF(GetParam().descuentosLineas);
  e.OtroDescuento = MF(GetParam().otroDescuento);
  EXPECT_EQ(RutinaVentaFamilia::PorcentajeDescuento(e), MF(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, PorcentajeTest,
                         ::testing::Values(CasoPorcentaje{"200", "0", "15", "7.5"},
                                           // Only the lines' discounts: nothing on the whole.
                                           CasoPorcentaje{"200", "15", "0", "0"},
                                           // Both: 15 over the 200 the lines left.
                                           CasoPorcentaje{"215", "15", "15", "7.5"},
                                           CasoPorcentaje{"0", "0", "15", "0"},
                                           // A credit note's negative figures.
                                           CasoPorcentaje{"-200", "0", "-15", "7.5"},
                                           CasoPorcentaje{"3", "0", "1", "33.3333"},
                                           // 100 x 1 / 6 = 16.66666..., half to even at the fourth decimal.
                                           CasoPorcentaje{"6", "0", "1", "16.6667"},
                                           // 100 x 0.0001 / 8 = 0.00125: half to even keeps 0.0012.
                                           CasoPorcentaje{"8", "0", "0.0001", "0.0012"}));

// ---- notes and the discount amount at the close

TEST(CierreTest, NotasSoloEnEpsonConSolicitarNota) {
  struct Caso {
    Familia familia;
    bool solicitar;
    bool conNotas;
  };
  for (const Caso& k : {Caso{Familia::Epson, true, true}, Caso{Familia::Epson, false, false},
                        Caso{Familia::NPF542, true, false}, Caso{Familia::Bematech, true, false}}) {
    SCOPED_TRACE(NombreFamilia(k.familia));
    PedidoImpresionFiscal p = PedidoSimple();
    p.Configuracion.SolicitarNota = k.solicitar;
    p.Venta.Encabezado.OtroDescuento = MF("20");
    ImpresoraFamiliaGrabadora d;
    EntornoGrabado e;
    ASSERT_TRUE(ImprimirCon(k.familia, d, e, p).OK);
    EXPECT_EQ(d.notas, k.conNotas ? QStringLiteral("Entregar en la tarde") : QString());
    EXPECT_EQ(d.montoDescuento, MF("20"));
    EXPECT_EQ(d.porcentajeDescuentoGlobal, MF("10"));
  }
  // VMAX closes with the contract's four arguments only.
  PedidoImpresionFiscal p = PedidoSimple();
  p.Configuracion.SolicitarNota = true;
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  ASSERT_TRUE(ImprimirCon(Familia::VMAX, d, e, p).OK);
  EXPECT_FALSE(d.totalizoConNotas);
}

// ---- the printed total is the sale's

struct CasoTotal {
  const char* nombre;
  std::vector<RenglonVentaFiscal> renglones;
  const char* subTotal;
  const char* descuentos;     // the lines'
  const char* otroDescuento;  // the document's
  const char* granTotal;
};

RenglonVentaFiscal ConDescuento(RenglonVentaFiscal r, const char* unitario) {
  r.Descuento = MF(unitario);
  return r;
}

class TotalImpresoTest : public ::testing::TestWithParam<std::tuple<Familia, CasoTotal>> {};

TEST_P(TotalImpresoTest, ElTotalImpresoEsElDeLaVenta) {
  const Familia f = std::get<0>(GetParam());
  const CasoTotal& k = std::get<1>(GetParam());
  PedidoImpresionFiscal p = PedidoSimple();
  p.Venta.Renglones = k.renglones;
  p.Venta.Encabezado.SubTotal = MF(k.subTotal);
  p.Venta.Encabezado.Descuentos = MF(k.descuentos);
  p.Venta.Encabezado.OtroDescuento = MF(k.otroDescuento);
  p.Venta.Encabezado.GranTotal = MF(k.granTotal);
  ImpresoraFamiliaGrabadora d;
  EntornoGrabado e;
  ASSERT_TRUE(ImprimirCon(f, d, e, p).OK) << e.log.toStdString();
  ASSERT_EQ(d.papel()->documentos.size(), 1u);
  EXPECT_EQ(d.papel()->documentos[0], MF(k.granTotal)) << d.papel()->documentos[0].toString().toStdString();
  ASSERT_EQ(d.lineas.size(), k.renglones.size());
  for (size_t i = 0; i < k.renglones.size(); ++i) EXPECT_EQ(d.lineas[i].Alicuota, k.renglones[i].AlicuotaImpuesto);
}

INSTANTIATE_TEST_SUITE_P(
    Ventas, TotalImpresoTest,
    ::testing::Combine(
        ::testing::Values(Familia::Epson, Familia::NPF542, Familia::Bematech, Familia::VMAX),
        ::testing::Values(
            CasoTotal{"UnRenglon", {RenglonF("A", "2", "100", "0.16")}, "200", "0", "0", "232"},
            CasoTotal{"Exento", {RenglonF("E", "1", "50", "0", true), RenglonF("A", "1", "100", "0.16")}, "150", "0",
                      "0", "166"},
            CasoTotal{"DoceComaCinco", {RenglonF("L", "1", "80", "0.125")}, "80", "0", "0", "90"},
            CasoTotal{"VariasTasas", {RenglonF("A", "3", "10", "0.16"), RenglonF("B", "1", "25", "0.08")}, "55", "0",
                      "0", "61.8"},
            // The document's discount taken off the whole as its percentage
            // (10 % of 200 = 180, tax 28.80).
            CasoTotal{"DescuentoDelDocumento", {RenglonF("A", "2", "100", "0.16")}, "200", "0", "20", "208.8"},
            // The line's own discount goes with the line only (2 x 90, tax
            // 28.80), never a second time on the whole.
            CasoTotal{"DescuentoDelRenglon", {ConDescuento(RenglonF("A", "2", "100", "0.16"), "10")}, "200", "20", "0",
                      "208.8"},
            // Both: the document's 18 is 10 % of the 180 the line left.
            CasoTotal{"AmbosDescuentos", {ConDescuento(RenglonF("A", "2", "100", "0.16"), "10")}, "200", "20", "18",
                      "187.92"})),
    [](const auto& i) {
      return std::string(NombreFamilia(std::get<0>(i.param))) + "_" + std::get<1>(i.param).nombre;
    });

}  // namespace
