// The money of single lines, in memory: the price set again, the discount
// prompt's figures, the discount of one line and its rights, and the
// below-cost check.
#include <gtest/gtest.h>

#include <memory>

#include "FalsosPrecios.h"
#include "MensajesGuionados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "precios/DescuentoRenglonPedido.h"
#include "precios/PrecioRenglonVenta.h"

namespace {

// Puts lines into an in-memory sale, scripts the outside answers, runs a command and reads back
// the money. A line built here, with its totals already worked out, goes through the fixture's
// Agregar into the sale, which keeps a tax row per line in the same rate table the tests read.
// Granted rights, discounts typed at the prompt and list prices are set before the command runs,
// because it takes its answers from them. Afterwards the tests compare the line, its tax row, the
// rights asked for and the last message. Line numbers count from 1.
LineaVenta Linea(const char* item, const char* cant, const char* precio, const char* costo = "0") {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
  l.idUnidad = QStringLiteral("UND");
  l.idLista = QStringLiteral("1");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.CostoUnitario = M(costo);
  l.CalcularTotales();
  return l;
}

// Members are built in the order they are declared, so the rate and price tables must stay above
// the sale and the command object that take them. Keeping the shared pointers here lets a test
// change a price or read a tax row the command works with. GoogleTest makes a new fixture for each
// test, but cases looped inside one test share it and must reset what they change.
class PrecioRenglonPrueba : public ::testing::Test {
 public:
  VecinosPrecios vecinos;
  MensajesGuionados mensajes;
  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31"));
  std::shared_ptr<PreciosFijos> precios = std::make_shared<PreciosFijos>();
  clsRenglonFactura lineas{tasas};
  clsDB db;
  PrecioRenglonVenta ops{lineas, db, precios};

  qint32 Agregar(const LineaVenta& l) {
    bool condensar = false;
    return lineas.AgregarLinea(l, condensar);
  }
};

// ---- the discount prompt

TEST(DescuentoRenglonPedidoPrueba, WhatATypedFigureMeansAndWhatIsRefused) {
  using F = DescuentoRenglonPedido::Forma;
  PeticionDescuentoRenglon p;
  // The base price is net of tax: at 0.12 the customer would pay 56, the limit for a typed final
  // price.
  p.PrecioBase = M("50");
  p.Alicuota = M("0.12");
  struct Caso {
    const char* nombre;
    F forma;
    const char* tecleado;
    const char* descuento;  // the line's unit discount; nullptr: refused
  };
  // A final price is brought back to net before it is compared: 50.40 / 1.12 = 45, and 50 - 45
  // leaves a discount of 5. Typing 56 would mean no discount and is refused. The limits differ by
  // form: an amount equal to the whole price is accepted, while a final price of 0 is not.
  const Caso casos[] = {
      {"monto", F::Monto, "5", "5"},
      {"monto igual al precio", F::Monto, "50", "50"},
      {"monto mayor que el precio", F::Monto, "50.0001", nullptr},
      {"monto negativo", F::Monto, "-1", nullptr},
      {"porcentaje", F::Porcentaje, "10", "5"},
      {"porcentaje mayor que 100", F::Porcentaje, "101", nullptr},
      {"precio final con impuesto", F::PrecioFinal, "50.40", "5"},
      {"precio final igual al precio con impuesto", F::PrecioFinal, "56", nullptr},
      {"precio final mayor", F::PrecioFinal, "60", nullptr},
      {"precio final cero", F::PrecioFinal, "0", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto r = DescuentoRenglonPedido::Interpretar(p, c.forma, M(c.tecleado));
    // ASSERT leaves the test on a mismatch, so the next line never builds an amount from a null
    // expected discount.
    ASSERT_EQ(r.has_value(), c.descuento != nullptr);
    if (r) EXPECT_EQ(DescuentoRenglonPedido::DescuentoUnitario(*r, p.Alicuota), M(c.descuento));
  }
  // The same 50.40 was accepted above, so the flag alone causes this refusal.
  p.PermitirPrecioFinal = false;
  EXPECT_FALSE(DescuentoRenglonPedido::Interpretar(p, F::PrecioFinal, M("50.40")));
}

// ---- the discount of one line

TEST_F(PrecioRenglonPrueba, OneLineDiscountNeedsRight257Or469Authorised) {
  struct Caso {
    const char* nombre;
    std::set<qint32> concedidos;
    bool aplicado;
    // The rights in the order they are asked: 469 follows when 257 is not granted.
    std::vector<qint32> preguntados;
  };
  const Caso casos[] = {
      {"257", {257}, true, {257}},
      {"469 autorizado", {469}, true, {257, 469}},
      {"ninguno", {}, false, {257, 469}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Emptying the sale makes the next line number 1 again, with its tax row at 1 too.
    lineas.Limpiar();
    Agregar(Linea("A", "2", "50"));
    vecinos.seguridad.concedidos = c.concedidos;
    vecinos.seguridad.preguntas.clear();
    DescuentoPedido d;
    // Typed with tax included: 5.60 / 1.12 gives the net unit discount of 5 expected below.
    d.Valor = M("5.60");
    d.EsConImpuesto = true;
    vecinos.dialogos.descuentosRenglon = {d};
    EXPECT_EQ(ops.EstablecerDescuentoUnicoRenglon(1), c.aplicado);
    EXPECT_EQ(vecinos.seguridad.permisos(), c.preguntados);
    // 257 is asked silently; 469 offers another user's authorisation.
    EXPECT_FALSE(vecinos.seguridad.preguntas[0].autorizacion);
    if (c.preguntados.size() > 1) EXPECT_TRUE(vecinos.seguridad.preguntas[1].autorizacion);
    const LineaVenta& l = lineas.Linea(1);
    EXPECT_EQ(l.DescuentoUnitario, c.aplicado ? M("5") : Monto());
    EXPECT_EQ(l.DescuentoTotalNeto, c.aplicado ? M("10") : Monto());
    // Two units at 50 less 5 leave a base of 90, and 90 x 0.12 = 10.8. When refused, the full 100
    // is taxed, giving 12.
    EXPECT_EQ(l.Impuesto, c.aplicado ? M("10.8") : M("12"));
    EXPECT_EQ(tasas->FilaRenglon(1).base, c.aplicado ? M("90") : M("100"));
  }
  // The prompt needs the net price and the rate to turn a figure typed with tax into a net
  // discount.
  const PeticionDescuentoRenglon& p = vecinos.dialogos.peticiones.back();
  EXPECT_EQ(p.PrecioBase, M("50"));
  EXPECT_EQ(p.Alicuota, M("0.12"));
}

// A percentage of a zero price would divide by zero. The command still succeeds and the percentage
// reads as zero.
TEST_F(PrecioRenglonPrueba, OneLineDiscountOnAZeroPriceHasNoPercentage) {
  vecinos.seguridad.concedidos = {257};
  Agregar(Linea("A", "1", "0"));
  DescuentoPedido d;
  vecinos.dialogos.descuentosRenglon = {d};
  ASSERT_TRUE(ops.EstablecerDescuentoUnicoRenglon(1));
  EXPECT_EQ(lineas.Linea(1).PorcentajeDescuento(), Monto());
}

TEST_F(PrecioRenglonPrueba, ReadOnlyLinesRefuseBothCommandsWithTheirMessages) {
  vecinos.seguridad.concedidos = {257};
  Agregar(Linea("A", "1", "50"));
  lineas.LineaEditable(1).SoloLectura = true;
  precios->precios = {{"A", M("70")}};
  // A price and a discount are both ready to be used, so the refusals can come from the read-only
  // mark alone. The empty query and prompt lists below show that the mark is checked before either
  // source is reached.
  vecinos.dialogos.descuentosRenglon = {DescuentoPedido{M("1"), false, false}};
  EXPECT_FALSE(ops.EstablecerPrecio(1, true, true, true, false));
  EXPECT_EQ(mensajes.ultima().texto, "Este renglón no se puede modificar");
  EXPECT_FALSE(ops.EstablecerDescuentoUnicoRenglon(1));
  EXPECT_EQ(mensajes.ultima().texto, "Este Renglón no se puede Modificar");
  EXPECT_EQ(lineas.Linea(1).PrecioUnitario, M("50"));
  EXPECT_EQ(lineas.Linea(1).DescuentoUnitario, Monto());
  EXPECT_TRUE(precios->consultas.empty());
  EXPECT_TRUE(vecinos.dialogos.peticiones.empty());
}

TEST_F(PrecioRenglonPrueba, OneLineDiscountCancelledChangesNothing) {
  vecinos.seguridad.concedidos = {257};
  Agregar(Linea("A", "1", "50"));
  // No discount was scripted, which counts as a cancelled prompt. No right has been asked for by
  // then, so the prompt comes before the rights check.
  EXPECT_FALSE(ops.EstablecerDescuentoUnicoRenglon(1));
  EXPECT_TRUE(vecinos.seguridad.preguntas.empty());
  EXPECT_EQ(lineas.Linea(1).DescuentoUnitario, Monto());
}

// ---- the price set again

TEST_F(PrecioRenglonPrueba, PriceSetAgainRecomputesTheLineAndItsTaxRow) {
  LineaVenta l = Linea("A", "3", "10");
  // Class 1 is taxed at 0.08. Changing the price must keep the line's class: 3 x 20 = 60 and 60 x
  // 0.08 = 4.8.
  l.ClaseI = 1;
  Agregar(l);
  precios->precios = {{"A", M("20")}};
  ASSERT_TRUE(ops.EstablecerPrecio(1, true, false, true, false));
  const PriceQuery& q = precios->consultas.at(0);
  EXPECT_FALSE(q.PermitirVirtual);
  EXPECT_TRUE(q.PermitirAdicionManual);
  // The price is looked up in the line's own list, the one set when the line was built.
  EXPECT_EQ(q.idLista, "1");
  const LineaVenta& r = lineas.Linea(1);
  EXPECT_EQ(r.PrecioUnitario, M("20"));
  EXPECT_EQ(r.PrecioTotalNeto, M("60"));
  EXPECT_EQ(r.AlicuotaImpuesto, M("0.08"));
  EXPECT_EQ(r.Impuesto, M("4.8"));
  EXPECT_EQ(tasas->FilaRenglon(1).base, M("60"));
}

TEST_F(PrecioRenglonPrueba, PriceSetAgainAndTheForeignAmounts) {
  struct Caso {
    const char* nombre;
    const char* factor;
    const char* extUnitario;
    const char* extTotal;
  };
  // Without a factor the foreign amounts stay; with one they follow the
  // new local price.
  const Caso casos[] = {{"sin factor", "0", "7", "14"}, {"factor 4", "4", "5", "10"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    LineaVenta l = Linea("A", "2", "10");
    l.Ext_Moneda = QStringLiteral("USD");
    l.Ext_FactorCambio = M(c.factor);
    l.Ext_PrecioUnitario = M("7");
    // The totals were first worked out before the foreign price was set, so they are worked out
    // again.
    l.CalcularTotales();
    Agregar(l);
    precios->precios = {{"A", M("20")}};
    ASSERT_TRUE(ops.EstablecerPrecio(1, false, true, false, false));
    EXPECT_EQ(lineas.Linea(1).Ext_PrecioUnitario, M(c.extUnitario));
    EXPECT_EQ(lineas.Linea(1).Ext_PrecioTotalNeto, M(c.extTotal));
    EXPECT_EQ(lineas.Linea(1).Ext_Moneda, "USD");
  }
}

TEST_F(PrecioRenglonPrueba, PriceNotSetLeavesTheLine) {
  Agregar(Linea("A", "1", "10"));
  LineaVenta servicio = Linea("S", "1", "10");
  servicio.IndiceServicio = 1;
  Agregar(servicio);
  // Item S has a price and A has none, so the two lines are refused for different reasons.
  precios->precios = {{"S", M("15")}};
  // Outside the sale, no price, and a service line whose service lines are
  // not installed: the line keeps its price.
  EXPECT_FALSE(ops.EstablecerPrecio(0, true, true, true, false));
  EXPECT_FALSE(ops.EstablecerPrecio(3, true, true, true, false));
  EXPECT_FALSE(ops.EstablecerPrecio(1, true, true, true, false));
  EXPECT_EQ(lineas.Linea(1).PrecioUnitario, M("10"));
  EXPECT_FALSE(ops.EstablecerPrecio(2, true, true, true, false));
  EXPECT_EQ(lineas.Linea(2).PrecioUnitario, M("10"));
  EXPECT_TRUE(mensajes.ultima().texto.contains("no está disponible"));
  EXPECT_EQ(tasas->FilaRenglon(2).base, M("10"));
}

// ---- below cost

TEST_F(PrecioRenglonPrueba, BelowCostCheck) {
  struct Caso {
    const char* nombre;
    const char* cant;
    const char* precio;
    const char* descuento;
    const char* costo;
    bool quitado;
    bool pasa;
  };
  // The price compared is net of the unit discount: 10 - 1 = 9 is below 9.5, while a price equal
  // to the cost passes. Removed lines and lines with a quantity of zero or less are left out of
  // the check, even at a cost of 20.
  const Caso casos[] = {
      {"al costo", "1", "10", "0", "10", false, true},
      {"un centesimo abajo", "1", "10", "0", "10.0001", false, false},
      {"descuento lo deja abajo", "1", "10", "1", "9.5", false, false},
      {"quitado", "1", "10", "0", "20", true, true},
      {"cantidad cero", "0", "10", "0", "20", false, true},
      {"devolucion", "-1", "10", "0", "20", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    mensajes.limpiar();
    // The previous case ended by granting 470, which would let this one pass unchecked.
    vecinos.seguridad.concedidos.clear();
    Agregar(Linea("OK", "1", "10", "1"));
    LineaVenta l = Linea("B", c.cant, c.precio, c.costo);
    l.DescuentoUnitario = M(c.descuento);
    Agregar(l);
    if (c.quitado) lineas.MarcarQuitado(2, "U", "E", QDateTime());
    EXPECT_EQ(ops.PrecioPorDebajoDelCostoOK(), c.pasa);
    EXPECT_EQ(mensajes.preguntas().size(), c.pasa ? 0u : 1u);
    if (!c.pasa) {
      EXPECT_TRUE(
          mensajes.ultima().texto.startsWith("El precio de este Item fue fijado por debajo del costo:\r\n\r\n"
                                             "Renglón: 2\r\nItem: B ITEM B\r\nCosto Unitario: "));
      EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
    }
    // With right 470 no line is looked at.
    vecinos.seguridad.concedidos = {470};
    EXPECT_TRUE(ops.PrecioPorDebajoDelCostoOK());
  }
}

}  // namespace
