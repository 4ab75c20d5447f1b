// How the item price card keeps its values in step, from whichever value
// the user typed, on the cost of 100 with a surcharge of 5 % and a tax of
// 16 % unless a case says otherwise.
#include <gtest/gtest.h>

#include "PruebaPrecios.h"
#include "precios/CalculoEdicionPrecio.h"

namespace {

struct Caso {
  const char* nombre;
  qint32 modo;
  qint32 modoCalculo;
  const char* margen;
  const char* redondearA;
  const char* precio;       // typed net price (modes 0 and 2)
  const char* conImpuesto;  // typed price with tax (mode 1)
  const char* alicuota;
  // Expected.
  const char* precioNeto;
  const char* precioMasImpuesto;
  const char* margenFinal;
  const char* diferencia;
};

class CalculoEdicionPrecioCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(CalculoEdicionPrecioCasos, ValoresEnPaso) {
  const Caso& c = GetParam();
  EstadoEdicionPrecio e;
  e.CostoActual = M("100");
  e.PorcentajeCAP = M("0.05");
  CalculoEdicionPrecio::CalcularCostoTotal(e);
  ASSERT_EQ(e.MontoGAP, M("5"));
  ASSERT_EQ(e.CostoTotal, M("105"));
  e.ModoCalculo = c.modoCalculo;
  e.Margen = M(c.margen);
  e.RedondearA = M(c.redondearA);
  e.Precio = M(c.precio);
  e.PrecioMasImpuesto = M(c.conImpuesto);
  ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, c.modo, M(c.alicuota)));
  EXPECT_EQ(e.Precio, M(c.precioNeto));
  EXPECT_EQ(e.PrecioMasImpuesto, M(c.precioMasImpuesto));
  EXPECT_EQ(e.Margen.redondear(4), M(c.margenFinal));
  EXPECT_EQ(e.Diferencia, M(c.diferencia));
  // Without a foreign cost the foreign price is the local one.
  if (c.modo != CalculoEdicionPrecio::kPrecioGuardado) EXPECT_EQ(e.PrecioExt, e.Precio);
}

const Caso kCasos[] = {
    {"MargenSobreCosto", CalculoEdicionPrecio::kMargen, 0, "0.25", "0", "0", "0", "0.16", "131.25", "152.25", "0.25",
     "26.25"},
    // The price with tax goes up to the step, the net price follows, and
    // the margin is that of the rounded price.
    {"MargenConRedondeo", CalculoEdicionPrecio::kRedondeo, 0, "0.25", "5", "0", "0", "0.16", "133.6207", "155",
     "0.2726", "28.6207"},
    {"RedondeoHaciaAbajo", CalculoEdicionPrecio::kRedondeo, 0, "0.25", "-5", "0", "0", "0.16", "129.3103", "150",
     "0.2315", "24.3103"},
    // Over the final price a margin of 100 % or more is capped at 99 %.
    {"SobrePrecioFinalTopado", CalculoEdicionPrecio::kMargen, 1, "1.5", "0", "0", "0", "0", "10500", "10500", "0.99",
     "10395"},
    {"PrecioNetoTecleadoSeRedondea", CalculoEdicionPrecio::kPrecioNeto, 0, "0", "5", "131.25", "0", "0.16", "133.6207",
     "155", "0.2726", "28.6207"},
    {"PrecioConImpuestoNuncaSeRedondea", CalculoEdicionPrecio::kPrecioConImpuesto, 0, "0", "5", "0", "153", "0.16",
     "131.8966", "153", "0.2562", "26.8966"},
    {"PrecioGuardadoMargenDeHoy", CalculoEdicionPrecio::kPrecioGuardado, 0, "0", "5", "126", "0", "0.16", "126",
     "146.16", "0.2", "21"},
    {"ExentoSinImpuesto", CalculoEdicionPrecio::kMargen, 0, "0.25", "0", "0", "0", "0", "131.25", "131.25", "0.25",
     "26.25"},
};

INSTANTIATE_TEST_SUITE_P(Casos, CalculoEdicionPrecioCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(CalculoEdicionPrecio, LaExencionTrasUnMargenTecleadoConservaElPrecioNeto) {
  EstadoEdicionPrecio e;
  e.CostoActual = M("100");
  CalculoEdicionPrecio::CalcularCostoTotal(e);
  e.Margen = M("0.25");
  ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kMargen, M("0.16")));
  ASSERT_EQ(e.PrecioMasImpuesto, M("145"));
  // The user then toggles the exemption: the net price stays, the price
  // with tax loses the tax and margin and difference are those of the price.
  e.Diferencia = M("7");
  ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kExencion, Monto()));
  EXPECT_EQ(e.Precio, M("125"));
  EXPECT_EQ(e.PrecioMasImpuesto, M("125"));
  EXPECT_EQ(e.Margen, M("0.25"));
  EXPECT_EQ(e.Diferencia, M("25"));
}

// A net price typed over a cost whose margin is not a round number (500 over
// 300 is 66,67 %): toggling the exemption keeps the price as typed, whatever
// the calculation mode and whether the margin counts the tax, and the margin
// is that of the price. Rebuilding the price from the rounded margin gave
// 500,01.
TEST(CalculoEdicionPrecio, LaExencionConservaElPrecioNetoTecleado) {
  struct Caso {
    const char* que;
    qint32 modoCalculo;
    bool incluirImpuesto;
    const char* costo;
    const char* precio;       // typed
    const char* antes;        // the rate in force when it was typed
    const char* despues;      // the rate after the toggle
    const char* precioMasImpuesto;
    const char* margen;
  };
  const Caso casos[] = {
      {"marcar exento sobre costo", 0, false, "300", "500", "0.16", "0", "500", "0.6667"},
      {"marcar exento sobre precio final", 1, false, "300", "500", "0.16", "0", "500", "0.4"},
      {"marcar exento con impuesto en el margen", 0, true, "300", "500", "0.16", "0", "500", "0.6667"},
      {"desmarcar exento sobre costo", 0, false, "300", "500", "0", "0.16", "580", "0.6667"},
      {"desmarcar exento sobre precio final", 1, false, "333", "500", "0", "0.16", "580", "0.334"},
      {"precio con centimos", 0, false, "7.3", "12.35", "0.16", "0", "12.35", "0.6918"},
      {"precio por debajo del costo", 0, false, "300", "250", "0.16", "0", "250", "-0.1667"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EstadoEdicionPrecio e;
    e.CostoActual = M(c.costo);
    CalculoEdicionPrecio::CalcularCostoTotal(e);
    e.ModoCalculo = c.modoCalculo;
    e.IncluirImpuesto = c.incluirImpuesto;
    e.Precio = M(c.precio);
    ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kPrecioNeto, M(c.antes)));
    ASSERT_EQ(e.Precio, M(c.precio));
    ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kExencion, M(c.despues)));
    EXPECT_EQ(e.Precio, M(c.precio)) << "the typed price stays";
    EXPECT_EQ(e.PrecioMasImpuesto, M(c.precioMasImpuesto));
    EXPECT_EQ(e.Margen, M(c.margen));
    EXPECT_EQ(e.Diferencia, M(c.precio) - M(c.costo));
    EXPECT_EQ(e.PrecioExt, e.Precio);
    // Toggling back returns to where the user was.
    ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kExencion, M(c.antes)));
    EXPECT_EQ(e.Precio, M(c.precio));
    EXPECT_EQ(e.PrecioMasImpuesto, M(c.precio) * (Monto(1) + M(c.antes)));
  }
}

// An item without a cost: the price the user typed is all there is, and
// toggling the exemption keeps it (net) and moves only the price with tax,
// to the rounding step when there is one.
TEST(CalculoEdicionPrecio, LaExencionSinCostoConservaElPrecioTecleado) {
  struct Caso {
    const char* que;
    const char* alicuota;  // after the toggle
    const char* redondearA;
    const char* precioNeto;
    const char* precioMasImpuesto;
  };
  const Caso casos[] = {
      {"marcar exento", "0", "0", "100", "100"},
      {"desmarcar exento", "0.16", "0", "100", "116"},
      // Up to the next step of 5, as a price with tax is rounded.
      {"desmarcar con redondeo", "0.16", "5", "103.4483", "120"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EstadoEdicionPrecio e;
    CalculoEdicionPrecio::CalcularCostoTotal(e);
    ASSERT_TRUE(e.CostoTotal.esCero());
    e.Precio = M("100");
    ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kPrecioNeto, M("0.16")));
    ASSERT_EQ(e.PrecioMasImpuesto, M("116"));
    const Monto margen = e.Margen;
    e.RedondearA = M(c.redondearA);
    ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kExencion, M(c.alicuota)));
    EXPECT_EQ(e.Precio, M(c.precioNeto));
    EXPECT_EQ(e.PrecioMasImpuesto, M(c.precioMasImpuesto));
    EXPECT_EQ(e.PrecioExt, e.Precio);
    EXPECT_EQ(e.Margen, margen);
  }
}

TEST(CalculoEdicionPrecio, PrecioExtranjeroTomadoComoLocal) {
  EstadoEdicionPrecio e;
  e.CostoActual = M("100");
  CalculoEdicionPrecio::CalcularCostoTotal(e);
  e.FactorCambioUtilizado = M("4");
  e.PrecioExt = M("30");
  ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kPrecioExtranjero, Monto()));
  EXPECT_EQ(e.Precio, M("120"));
  EXPECT_EQ(e.PrecioExt, M("30")) << "the typed foreign price stays as typed";
  EXPECT_EQ(e.Margen, M("0.2"));
  // A zero factor stands for 1.
  e.FactorCambioUtilizado = Monto();
  e.Precio = M("50");
  ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kPrecioNeto, Monto()));
  EXPECT_EQ(e.PrecioExt, M("50"));
  // A cost of 0 gives no margin rather than a division by zero.
  e.CostoActual = Monto();
  CalculoEdicionPrecio::CalcularCostoTotal(e);
  ASSERT_TRUE(CalculoEdicionPrecio::Recalcular(e, CalculoEdicionPrecio::kPrecioNeto, Monto()));
  EXPECT_EQ(e.Margen, Monto());
}

}  // namespace
