#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "FalsosVenta.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

LineaVenta Exenta(const char* item, const char* cant, const char* precio) {
  LineaVenta l = Linea(item, cant, precio);
  l.Exento = true;
  return l;
}

LineaVenta DeClase(qint32 clase, const char* item, const char* cant, const char* precio) {
  LineaVenta l = Linea(item, cant, precio);
  l.ClaseI = clase;
  return l;
}

LineaVenta ConProntoPago(const char* item, const char* cant, const char* precio, const char* prp) {
  LineaVenta l = Linea(item, cant, precio);
  l.DescuentoPrP = M(prp);
  return l;
}

LineaVenta EnDivisa(const char* item, const char* cant, const char* precio, const char* precioExt) {
  LineaVenta l = Linea(item, cant, precio);
  l.Ext_Moneda = QStringLiteral("USD");
  l.Ext_FactorCambio = M("40");
  l.Ext_PrecioUnitario = M(precioExt);
  l.CalcularTotales();
  return l;
}

RetencionISLRVenta ISLR(const char* alicuota, const char* sustraendo) {
  RetencionISLRVenta r;
  r.AplicaRetISLR = true;
  r.RetISLR_Alicuota = M(alicuota);
  r.RetISLR_Sustraendo = M(sustraendo);
  return r;
}

struct CasoTotales {
  const char* nombre;
  std::vector<LineaVenta> lineas;
  const char* descuentoGlobal = "0";
  RetencionISLRVenta islr{};
  const char* retencionIVA = "0";
  bool enDivisa = false;
  // Expected.
  const char* importe;
  const char* descuentos;
  const char* base;
  const char* impuesto;
  const char* retencionISLR;
  const char* total;
  const char* neto;
  const char* textoDescuento;
};

// Rates 16 % (general), 8 % (reduced), 31 % (additional).
const CasoTotales kCasos[] = {
    {"sin_descuentos", {Linea("A", "2", "10"), Exenta("E", "1", "5")}, "0", {}, "0", false,
     "25", "0", "25", "3.2", "0", "28.2", "28.2", "(0%) "},
    {"descuento_de_linea_doce_y_medio_muestra_12", {Linea("A", "1", "100", "12.5")}, "0", {}, "0", false,
     "100", "12.5", "87.5", "14", "0", "101.5", "101.5", "(12%) "},
    {"descuento_de_linea_trece_y_medio_muestra_14", {Linea("A", "1", "100", "13.5")}, "0", {}, "0", false,
     "100", "13.5", "86.5", "13.84", "0", "100.34", "100.34", "(14%) "},
    {"descuento_del_documento", {Linea("A", "1", "100")}, "10", {}, "0", false,
     "100", "10", "90", "14.4", "0", "104.4", "104.4", "(10%) "},
    // The exempt amount bears no tax under a document discount either.
    // The document discount is shared by the taxable and the exempt amount
    // (6.6667 and 3.3333): (100 - 6.6667) x 16 % = 14.9333, the class's tax
    // 14.93 to the cent.
    {"descuento_del_documento_con_linea_exenta", {Linea("A", "1", "100"), Exenta("E", "1", "50")}, "10", {}, "0",
     false, "150", "10", "140", "14.93", "0", "154.93", "154.93", "(7%) "},
    // Each class at its own rate, not the general one.
    {"descuento_del_documento_en_clase_reducida", {DeClase(1, "R", "1", "100")}, "10", {}, "0", false,
     "100", "10", "90", "7.2", "0", "97.2", "97.2", "(10%) "},
    // The class's base as printed: 110.015 to even is 110.02, less 10,
    // 100.02; taxed at 31 %, 31.0062, the class's tax 31.01 to the cent;
    // the total is that base plus that tax.
    {"descuento_del_documento_redondea_a_par", {DeClase(2, "X", "1", "110.015")}, "10", {}, "0", false,
     "110.015", "10", "100.015", "31.01", "0", "131.03", "131.03", "(9%) "},
    {"devolucion_con_descuento_del_documento", {Linea("A", "-1", "100")}, "-10", {}, "0", false,
     "-100", "-10", "-90", "-14.4", "0", "-104.4", "-104.4", "(10%) "},
    // A sale quoted in a foreign currency shows its totals in the local one.
    {"en_divisa", {EnDivisa("A", "1", "100", "2.5")}, "0", {}, "0", true,
     "100", "0", "100", "16", "0", "116", "116", "(0%) "},
    {"en_divisa_con_descuento_del_documento", {EnDivisa("A", "2", "100", "2.5")}, "20", {}, "0", true,
     "200", "20", "180", "28.8", "0", "208.8", "208.8", "(10%) "},
    {"sin_importe", {}, "0", {}, "0", false, "0", "0", "0", "0", "0", "0", "0", ""},
    // Income tax: the header's percentage of the base, less its subtrahend.
    {"retencion_islr", {Linea("A", "1", "1000")}, "0", ISLR("2", "5"), "0", false,
     "1000", "0", "1000", "160", "15", "1160", "1145", "(0%) "},
    {"retencion_islr_sobre_la_base_con_descuento", {Linea("A", "1", "1000")}, "100", ISLR("2", "5"), "0", false,
     "1000", "100", "900", "144", "13", "1044", "1031", "(10%) "},
    {"retencion_islr_de_una_devolucion", {Linea("A", "-1", "1000")}, "0", ISLR("2", "-5"), "0", false,
     "-1000", "0", "-1000", "-160", "-15", "-1160", "-1145", "(0%) "},
    {"retencion_islr_menor_que_el_sustraendo", {Linea("A", "1", "100")}, "0", ISLR("2", "5"), "0", false,
     "100", "0", "100", "16", "0", "116", "116", "(0%) "},
    {"retencion_iva", {Linea("A", "1", "100")}, "0", {}, "12", false,
     "100", "0", "100", "16", "0", "116", "104", "(0%) "},
};

class TotalesVentaTabla : public ::testing::TestWithParam<CasoTotales> {};

TEST_P(TotalesVentaTabla, Cifras) {
  const CasoTotales& c = GetParam();
  clsRenglonFactura lineas(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
  if (c.enDivisa) lineas.SetModoMoneda(1);
  for (const LineaVenta& l : c.lineas) {
    bool condensar = false;
    lineas.AgregarLinea(l, condensar);
  }
  const TotalesVenta t = TotalesDocumentoVenta::Calcular(lineas, M(c.descuentoGlobal), c.islr, M(c.retencionIVA));
  EXPECT_EQ(t.TotalImporte, M(c.importe));
  EXPECT_EQ(t.DescuentoTotal, M(c.descuentos));
  EXPECT_EQ(t.BaseImponible, M(c.base));
  EXPECT_EQ(t.Impuesto, M(c.impuesto));
  EXPECT_EQ(t.RetencionISLR, M(c.retencionISLR));
  EXPECT_EQ(t.Total, M(c.total));
  EXPECT_EQ(t.NetoAPagar, M(c.neto));
  EXPECT_EQ(t.TextoPorcentajeDescuento, QString::fromUtf8(c.textoDescuento));
  EXPECT_EQ(t.NetoMenosPrP, t.NetoAPagar - t.TotalPrP);
}

INSTANTIATE_TEST_SUITE_P(Casos, TotalesVentaTabla, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(TotalesVenta, ProntoPagoYSuPorcentaje) {
  clsRenglonFactura lineas(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0"), M("0")));
  bool condensar = false;
  lineas.AgregarLinea(ConProntoPago("A", "2", "100", "1.5"), condensar);
  const TotalesVenta t = TotalesDocumentoVenta::Calcular(lineas, {}, {}, {});
  EXPECT_EQ(t.TotalPrP, M("3"));
  EXPECT_EQ(t.PorcentajePrP, M("1.5"));
  EXPECT_EQ(t.TextoPorcentajePrP, QStringLiteral("(2%) "));  // 1.5 to even
  EXPECT_EQ(t.NetoMenosPrP, M("229"));
}

TEST(TotalesVenta, ElControladorMuestraLoQueCalculaConSuDescuentoYSuRetencion) {
  auto entorno = std::make_shared<EntornoFalso>();
  clsRegistroVenta venta(entorno, [] {
    return std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0"), M("0")));
  });
  bool condensar = false;
  venta.Renglones().AgregarLinea(ConProntoPago("A", "1", "100", "2"), condensar);
  venta.Renglones().AgregarLinea(Exenta("E", "1", "50"), condensar);
  venta.DescuentoGlobal(M("10"));
  venta.EstablecerRetencionIVA(M("1"));
  EncabezadoVenta e = venta.Encabezado();
  e.RetencionISLR = ISLR("1", "0");
  venta.Encabezado(e);

  const TotalesVenta t = venta.TotalesVentaParaRepintar();
  // The discount of 10 is shared by the taxable 100 and the exempt 50:
  // 14.9333, the class's tax 14.93 to the cent.
  EXPECT_EQ(t.Impuesto, M("14.93"));
  EXPECT_EQ(t.RetencionISLR, M("1.4"));
  EXPECT_EQ(t.NetoAPagar, M("140") + M("14.93") - M("1") - M("1.4"));
  EXPECT_EQ(venta.MontoNetoConDescuentoAplicadoSinImpuestos(), M("138"));  // 150 - 10 - 2

  venta.Limpiar();
  EXPECT_EQ(venta.TotalesVentaParaRepintar().NetoAPagar, Monto());
  EXPECT_EQ(venta.RetencionIVA(), Monto());
}

// The document discount is taken in cents: the cent that leaves the sale's
// total, charged in cents, where the amount asked leaves it (10 % of 20,25
// is 2,025: 2,03 keeps the 21,14 that 2,025 gives, 2,02 would charge
// 21,15); a total no cent reaches gives the nearest one short of it.
TEST(TotalesVenta, ElDescuentoDelDocumentoSeTomaEnCentimosSinMoverElTotal) {
  const struct Caso {
    const char* nombre;
    const char* cant;
    const char* pedido;
    const char* tomado;
    const char* total;
  } casos[] = {
      {"diez por ciento", "1", "2.025", "2.03", "21.14"},
      {"ya en centimos", "1", "2", "2", "21.17"},
      {"el centimo vecino da el total", "1", "1.9852", "1.98", "21.19"},
      {"total que ningun centimo alcanza", "1", "2.0345", "2.04", "21.12"},
      {"devolucion", "-1", "-2.025", "-2.03", "-21.14"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsRegistroVenta venta(std::make_shared<EntornoFalso>(), [] {
      return std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0"), M("0")));
    });
    bool condensar = false;
    venta.Renglones().AgregarLinea(Linea("A", c.cant, "20.25"), condensar);
    venta.DescuentoGlobal(M(c.pedido));
    EXPECT_EQ(venta.DescuentoGlobal(), M(c.tomado));
    const TotalesVenta t = venta.TotalesVentaParaRepintar();
    EXPECT_EQ(t.DescuentoGlobal, M(c.tomado));
    EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(t.Total), M(c.total));
  }
}

// What the header stores: every part in cents and the parts adding up to
// the total charged, whatever decimals the lines carry.
TEST(TotalesVenta, ElEncabezadoSeGuardaEnCentimosQueSuman) {
  EncabezadoVenta e;
  e.SubTotal = M("20.2549");
  e.Descuentos = M("0.1234");
  e.OtroDescuento = M("2.03");
  e.Impuestos = M("2.8966");
  e.GranTotal = M("20.9981");
  TotalesDocumentoVenta::RedondearEncabezado(e);
  EXPECT_EQ(e.SubTotal, M("20.25"));
  EXPECT_EQ(e.Descuentos, M("0.12"));
  EXPECT_EQ(e.OtroDescuento, M("2.03"));
  EXPECT_EQ(e.GranTotal, M("21"));
  EXPECT_EQ(e.Impuestos, M("2.9"));
  EXPECT_EQ(e.SubTotal - e.Descuentos - e.OtroDescuento + e.Impuestos, e.GranTotal);
}

}  // namespace
