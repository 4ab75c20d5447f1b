/*
 * Runs the discount action on sales whose dialogs are replaced by callbacks, then checks what
 * reached the sale, what was asked and what the totals panel shows. Each test builds a sale over
 * an environment with chosen rights, adds lines and hands the callbacks to Ejecutar, which gets
 * its answers through their reference parameters. The table test compares the stored discount with
 * the questions recorded on the way. The other two cover a refused action, which must ask nothing,
 * and the percentage text shown once a discount is in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "AyudaPos.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/AccionDescuentoPos.h"
#include "pos/PanelTotalesPos.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Grants just the codes in concedidos, whatever the other two arguments of the check, so a test
// turns a right on by listing it.
struct EntornoDerechos : EntornoVenta {
  std::set<qint32> concedidos;
  bool Permiso(qint32 p, bool, bool) override { return concedidos.count(p) > 0; }
  QString Usuario() override { return QStringLiteral("ANA"); }
};

// What the user answers, and what was asked.
struct Guion {
  bool aceptaGlobal = true;
  Monto descuento;
  bool esPorcentaje = false;
  bool esTotal = false;
  std::vector<std::pair<qint32, bool>> porcentajes;  // (porcentaje, pedir)
  // One entry for each global question, so the size also tells how often it was asked.
  std::vector<Monto> ofrecidos;
  std::vector<Monto> alicuotas;
  std::vector<qint32> avisos;
};

// One row: the lines of the sale, the answers given to the dialog and what must come out. The
// typed values count only where the global question is asked; the rows with a null ofrecido never
// read them.
struct CasoDescuento {
  const char* nombre;
  std::vector<LineaVenta> lineas;
  AccionDescuentoPos::Tipo tipo;
  const char* tecleado;
  // esTotal says the typed amount includes tax: 33.6 at 12 % is stored as 33.6 / 1.12 = 30.
  // esPorcentaje does not make the action multiply, because the callback hands back an amount
  // already worked out: 20 on a sale of 200 is stored as 20, not 40.
  bool esPorcentaje, esTotal;
  // Expected.
  bool cambio;
  // Read back from the sale after the run. The refused rows expect 0 because the sale starts with
  // no document discount.
  const char* descuentoDocumento;
  // The percentage is the one proposed as the callback is entered: 10 with pedir true for a
  // discount by lines, 0 with pedir false when discounts are taken off.
  std::vector<std::pair<qint32, bool>> porcentajes;
  const char* ofrecido;  // nullptr: the global question is not asked
  std::vector<qint32> avisos;
};

using T = AccionDescuentoPos;
// Rates 12 % general, 8 % reduced.
const CasoDescuento kCasos[] = {
    // The amount typed is the discount the totals show, before tax.
    {"monto_tecleado_es_el_descuento", {LineaPos("1", "200")}, T::kGlobal, "112", false, false,
     true, "112", {}, "0", {}},
    // A total typed with tax is taken off at the sale's one rate: its
    // lines' own, reduced here, not the general.
    {"total_a_tasa_reducida", {LineaPos("1", "200", "0", 1)}, T::kGlobal, "108", false, true,
     true, "100", {}, "0", {}},
    {"venta_exenta_no_se_convierte", {LineaPos("1", "200", "0", 0, true)}, T::kGlobal, "50", false, false,
     true, "50", {}, "0", {}},
    {"porcentaje_sin_conversion", {LineaPos("1", "200")}, T::kGlobal, "20", true, false,
     true, "20", {}, "0", {}},
    // An amount over line discounts keeps them: nothing is asked of the
    // lines, and the offer is the discount on the total alone.
    {"monto_sobre_descuentos_de_linea", {LineaPos("1", "200", "10")}, T::kGlobal, "30", false, false,
     true, "30", {}, "0", {}},
    // A total typed with tax over line discounts keeps them.
    {"total_sobre_descuentos_de_linea", {LineaPos("1", "200", "10")}, T::kGlobal, "33.6", false, true,
     true, "30", {}, "0", {}},
    {"tasas_distintas_van_a_los_renglones", {LineaPos("1", "100"), LineaPos("1", "100", "0", 1)}, T::kGlobal,
     "0", false, false, true, "0", {{10, true}}, nullptr, {}},
    {"porcentaje_por_renglones", {LineaPos("1", "100")}, T::kPorRenglones, "0", false, false,
     true, "0", {{10, true}}, nullptr, {}},
    {"quitar_descuentos", {LineaPos("1", "100", "5")}, T::kQuitar, "0", false, false,
     true, "0", {{0, false}}, nullptr, {}},
    // 11,022.92 x 1.12 = 12,345.67: offered 12,000; 345.67 off with tax,
    // 308.6339 before it, taken in cents as 308.63 (10,714.29 x 1.12 is
    // still 12,000.00 to the cent).
    {"redondear_total", {LineaPos("1", "11022.92")}, T::kRedondear, "345.67", false, true,
     true, "308.63", {}, "12000", {}},
    {"redondeo_excesivo", {LineaPos("1", "11022.92")}, T::kRedondear, "1000.01", false, true,
     false, "0", {}, "12000", {T::kRedondeoExcesivo}},
    {"sin_renglones", {}, T::kGlobal, "0", false, false, false, "0", {}, nullptr, {T::kSinRenglones}},
};

class AccionDescuentoPosTabla : public ::testing::TestWithParam<CasoDescuento> {};

TEST_P(AccionDescuentoPosTabla, Descuento) {
  const CasoDescuento& c = GetParam();
  auto entorno = std::make_shared<EntornoDerechos>();
  // The same rights serve all rows, so the differences between rows come from the lines, the kind
  // of discount and the answers.
  entorno->concedidos = {266, 257, 258};
  clsRegistroVenta venta(entorno, [] {
    return std::make_unique<clsRenglonFactura>(
        std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31")));
  });
  venta.TipoVentanaVenta(1);
  venta.Limpiar();
  for (const LineaVenta& l : c.lineas) {
    bool condensar = false;
    venta.Renglones().AgregarLinea(l, condensar);
  }
  Guion g;
  g.descuento = M(c.tecleado);
  g.esPorcentaje = c.esPorcentaje;
  g.esTotal = c.esTotal;
  AccionDescuentoPos::Preguntas p;
  // Records the proposal and accepts it unchanged, leaving the lines as they were. A percentage
  // that does not convert to a 32-bit integer is kept as -1, which no row expects.
  p.PorcentajeRenglones = [&](Monto& porcentaje, bool pedir) {
    g.porcentajes.emplace_back(porcentaje.aEntero32().value_or(-1), pedir);
    return true;
  };
  p.DescuentoGlobal = [&](const Monto&, Monto& d, bool& pct, const Monto& ofrecido, bool, bool& total,
                          const TasaImpuesto& r, const Monto&, bool, Monto&) {
    g.ofrecidos.push_back(ofrecido);
    g.alicuotas.push_back(r.aMonto());
    d = g.descuento;
    pct = g.esPorcentaje;
    total = g.esTotal;
    return g.aceptaGlobal;
  };
  p.Avisar = [&](qint32 n) { g.avisos.push_back(n); };

  EXPECT_EQ(AccionDescuentoPos::Ejecutar(venta, c.tipo, true, p), c.cambio);
  EXPECT_EQ(venta.DescuentoGlobal(), M(c.descuentoDocumento));
  EXPECT_EQ(g.porcentajes, c.porcentajes);
  if (c.ofrecido) {
    // Stops here when the count is wrong, so that the next line never indexes an empty vector.
    ASSERT_EQ(g.ofrecidos.size(), 1u);
    EXPECT_EQ(g.ofrecidos[0], M(c.ofrecido));
  } else {
    EXPECT_TRUE(g.ofrecidos.empty());
  }
  EXPECT_EQ(g.avisos, c.avisos);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Descuentos, AccionDescuentoPosTabla, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(AccionDescuentoPos, SoloAbiertaYConDerecho) {
  int preguntas = 0;
  AccionDescuentoPos::Preguntas p;
  // The callbacks count their calls and would accept. A zero count at the end therefore means the
  // action was refused before it asked or warned, not that an answer turned it down.
  p.PorcentajeRenglones = [&](Monto&, bool) { return ++preguntas > 0; };
  p.DescuentoGlobal = [&](const Monto&, Monto&, bool&, const Monto&, bool, bool&, const TasaImpuesto&,
                          const Monto&, bool, Monto&) { return ++preguntas > 0; };
  p.Avisar = [&](qint32) { ++preguntas; };
  const struct {
    std::set<qint32> derechos;
    bool agregar;
  } casos[] = {{{}, true}, {{266, 257, 258}, false}};
  // The first case lacks the rights while adding is allowed; the second has them while it is not.
  // Each one fails a single condition, so neither check can hide the other.
  for (const auto& c : casos) {
    auto entorno = std::make_shared<EntornoDerechos>();
    entorno->concedidos = c.derechos;
    clsRegistroVenta venta(entorno, [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0"), M("0")));
    });
    venta.TipoVentanaVenta(1);
    venta.Limpiar();
    bool condensar = false;
    venta.Renglones().AgregarLinea(LineaPos("1", "100"), condensar);
    // A discount already in place shows that the sale is left alone: kQuitar, if it ran, would
    // take the 5 off.
    venta.DescuentoGlobal(M("5"));
    for (auto tipo : {AccionDescuentoPos::kGlobal, AccionDescuentoPos::kQuitar})
      EXPECT_FALSE(AccionDescuentoPos::Ejecutar(venta, tipo, c.agregar, p));
    EXPECT_EQ(venta.DescuentoGlobal(), M("5"));
  }
  EXPECT_EQ(preguntas, 0);
}

// A percentage given to the whole sale reads on the totals as it was given
// (7,5 stays 7,5, in the company's decimals), on the sale's document
// discount or on every line's, for as long as the sale is what it gave;
// an amount, a saved sale or one changed since reads as its figures do,
// to a tenth of a percent.
TEST(AccionDescuentoPos, ElPorcentajeDadoSeMuestraComoSeDio) {
  // This test has no regional fixture, so it sets the locale itself and puts it back at the end.
  // The expected texts need the decimal comma, while M still reads its texts with a point.
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  const struct {
    const char* nombre;
    const char* descuentoDeLinea;
    T::Tipo tipo;
    const char* tecleado;
    bool esPorcentaje;
    bool otraLinea;  // a line added after the discount
    // The box adds line and document discounts together, and the help text keeps them apart. With
    // 8.13 off the line, 7.5 % is taken on 208.13 - 8.13 = 200, which gives 15.00, and the box
    // shows 8.13 + 15.00 = 23.13.
    const char* caja;
    const char* ayuda;
  } casos[] = {
      {"porcentaje sobre el total", "0", T::kGlobal, "7.5", true, false, "(7,5%) 15,61",
       "Descuento de los renglones: 0,00 / Descuento sobre el total: (7,5%) 15,61"},
      {"porcentaje sobre el total y descuento de linea", "8.13", T::kGlobal, "7.5", true, false, "(11%) 23,13",
       "Descuento de los renglones: 8,13 / Descuento sobre el total: (7,5%) 15,00"},
      {"porcentaje en cada renglon", "0", T::kPorRenglones, "7.5", true, false, "(7,5%) 15,61", ""},
      {"porcentaje entero", "0", T::kGlobal, "10", true, false, "(10%) 20,81",
       "Descuento de los renglones: 0,00 / Descuento sobre el total: (10%) 20,81"},
      {"monto tecleado", "0", T::kGlobal, "15.61", false, false, "(7,5%) 15,61",
       "Descuento de los renglones: 0,00 / Descuento sobre el total: (7,5%) 15,61"},
      {"venta cambiada despues", "0", T::kGlobal, "7.5", true, true, "(5,1%) 15,61",
       "Descuento de los renglones: 0,00 / Descuento sobre el total: (5,1%) 15,61"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto entorno = std::make_shared<EntornoDerechos>();
    entorno->concedidos = {266, 257, 258};
    clsRegistroVenta venta(entorno, [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31")));
    });
    venta.TipoVentanaVenta(1);
    venta.Limpiar();
    bool condensar = false;
    venta.Renglones().AgregarLinea(LineaPos("1", "208.13", c.descuentoDeLinea), condensar);
    AccionDescuentoPos::Preguntas p;
    p.PorcentajeRenglones = [&](Monto& porcentaje, bool) {
      porcentaje = M(c.tecleado);
      // Does the dialog's work on the lines, since the callback is what changes them: 7.5 % of
      // 208.13 is 15.60975, kept unrounded. Lines are numbered from 1.
      venta.Renglones().LineaEditable(1) = LineaPos("1", "208.13", "15.60975");
      return true;
    };
    p.DescuentoGlobal = [&](const Monto& base, Monto& d, bool& pct, const Monto&, bool, bool& total,
                            const TasaImpuesto&, const Monto&, bool, Monto& porcentaje) {
      pct = c.esPorcentaje;
      total = false;
      d = c.esPorcentaje ? base * M(c.tecleado) / 100 : M(c.tecleado);
      // The percentage goes back beside the amount, and stays zero for a typed amount. Then the
      // panel has only figures to go by: 15.61 / 208.13 reads as 7,5 %.
      porcentaje = c.esPorcentaje ? M(c.tecleado) : Monto();
      return true;
    };
    ASSERT_TRUE(AccionDescuentoPos::Ejecutar(venta, c.tipo, true, p));
    // Added straight to the lines, which leaves the document discount in place. The same 15.60975
    // is now measured against 308.13, about 5.07 %, and shows as 5,1 %.
    if (c.otraLinea) venta.Renglones().AgregarLinea(LineaPos("1", "100"), condensar);
    const TextosTotalesPos t = PanelTotalesPos::Textos(venta, QStringLiteral("#,##0.00"), QStringLiteral("ISLR"));
    EXPECT_EQ(t.Descuento, QString::fromUtf8(c.caja));
    EXPECT_EQ(t.AyudaDescuento, QString::fromUtf8(c.ayuda));
  }
  RegionalVelmora::restablecer();
}

}  // namespace
