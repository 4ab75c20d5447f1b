/*
 * Checks the collection of sale lines: when a new line joins an existing one, how its totals and
 * taxes add up, and what clearing it keeps. The fixture gives each test a new collection and holds
 * the same per-class tax object the collection writes to, so a test can compare tax rows with
 * lines. Lines are built with common defaults, changed by the test, recomputed where a stored
 * total depends on the change, and then added. Line numbers start at 1, and a line marked as
 * removed keeps its number. The last tests feed the collection to the repaint totals, which add
 * document discount and withholding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/RenglonQuitadoVenta.h"
#include "lineas/TotalesVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "medidas/CantidadArea.h"

namespace {

// The parse result is dereferenced without a check, so the text must be a readable amount with a
// point as decimal separator.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Unit, warehouse, lot and price list are fixed, so two lines with the same item, price and
// discount are mergeable unless a test changes one of them. The totals are computed here from the
// arguments; a test that changes quantity, price or discount afterwards must call CalcularTotales
// again to bring them up to date.
LineaVenta Linea(const char* item, const char* cant, const char* precio, const char* descuento = "0") {
  LineaVenta l;
  l.idItem = QString::fromLatin1(item);
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Cant = M(cant);
  l.PrecioUnitario = M(precio);
  l.DescuentoUnitario = M(descuento);
  l.CalcularTotales();
  return l;
}

// GoogleTest builds a new fixture object for each test, so neither lines nor settings pass from
// one test to another. Within one test they do stay, which is why the table-driven tests clear the
// collection on each turn.
class RenglonFactura : public ::testing::Test {
 protected:
  // Must be declared before the collection, because members are initialised in declaration order
  // and the collection is built from this pointer. The rates belong to classes 0, 1 and 2 in this
  // order.
  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  clsRenglonFactura lineas{tasas};

  // AgregarLinea takes the merge flag by reference and writes back whether the line was joined.
  // Here the flag is a local copy, so that answer is lost; a test that needs it calls AgregarLinea
  // itself. The result is the number of the line that holds the quantity, new or joined.
  qint32 Agregar(const LineaVenta& l, bool condensar = true) { return lineas.AgregarLinea(l, condensar); }
};

// The merge rule: a second line of the same item joins the first only when
// nothing tells them apart and both go the same way.
struct CasoUnion {
  // Shown by SCOPED_TRACE, so a failure inside the loop tells which row it came from.
  const char* nombre;
  // Runs before either line is added and may also change a setting of the collection. It is a
  // plain function pointer, so the lambdas in the table cannot capture anything.
  void (*cambiar)(LineaVenta& existente, LineaVenta& nueva, clsRenglonFactura& c);
  // The value the merge flag has going in; unida is the value it must have coming out.
  bool pedirUnion;
  bool unida;
};

// Each row starts from 2 and 3 units of the same item at 10 and changes as little as it can, so
// the result can be laid to that one difference.
const CasoUnion kCasosUnion[] = {
    {"igual", [](LineaVenta&, LineaVenta&, clsRenglonFactura&) {}, true, true},
    {"sin pedir union", [](LineaVenta&, LineaVenta&, clsRenglonFactura&) {}, false, false},
    {"otro lote", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.ItemCapaCodigo = "L2"; }, true, false},
    {"otra unidad", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.idUnidad = "CAJA"; }, true, false},
    {"otro precio", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.PrecioUnitario = M("11"); }, true, false},
    {"otro descuento", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.DescuentoUnitario = M("1"); }, true,
     false},
    {"otra lista", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.idLista = "2"; }, true, false},
    {"otra categoria", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.CategoriaRenglon = "GAR"; }, true,
     false},
    {"otro deposito", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.idDeposito = "D2"; }, true, false},
    {"otro patron", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.Patron.idPatron = "TALLAS"; }, true,
     false},
    {"otras celdas",
     [](LineaVenta& e, LineaVenta& n, clsRenglonFactura&) {
       // Both lines get the same pattern and the same quantity in a cell, which leaves the cell's
       // position as the only thing that differs.
       e.Patron.idPatron = n.Patron.idPatron = "TALLAS";
       e.Patron.celda(1) = 2;
       n.Patron.celda(2) = 2;
     },
     true, false},
    {"otra variante", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.Variante.Agregar("SIN HIELO"); }, true,
     false},
    {"descripcion propia distinta",
     [](LineaVenta& e, LineaVenta& n, clsRenglonFactura&) {
       // The flag is set on both lines, so it is the text that keeps them apart and not one line
       // having its own description and the other not.
       e.TieneDescripcionPersonal = n.TieneDescripcionPersonal = true;
       e.Descripcion = "A";
       n.Descripcion = "B";
     },
     true, false},
    {"linea existente en cero",
     [](LineaVenta& e, LineaVenta&, clsRenglonFactura&) {
       e.Cant = Monto();
       e.CalcularTotales();
     },
     true, false},
    {"devolucion sobre venta",
     [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) {
       // 2 and -1 have opposite signs, so the return stays on its own line instead of lowering the
       // sale to 1.
       n.Cant = M("-1");
       n.CalcularTotales();
     },
     true, false},
    {"devolucion sobre devolucion",
     [](LineaVenta& e, LineaVenta& n, clsRenglonFactura&) {
       // Equal signs are not enough for returns: -2 and -1 stay two lines. The next row differs
       // from this one only in the synchronising flag, which lets them join as -3.
       e.Cant = M("-2");
       n.Cant = M("-1");
     },
     true, false},
    {"devolucion sobre devolucion sincronizando",
     [](LineaVenta& e, LineaVenta& n, clsRenglonFactura& c) {
       e.Cant = M("-2");
       n.Cant = M("-1");
       c.SetSincronizando(true);
     },
     true, true},
    {"cantidad de balanza", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.ModoCant.UtilizaBalanzaVenta = 1; },
     true, false},
    {"cantidad por area",
     [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.ModoCant = CantidadArea::InfoModo(1500, 2000); }, true,
     false},
    {"decimal tecleada", [](LineaVenta&, LineaVenta& n, clsRenglonFactura&) { n.ModoCant.UtilizaBalanzaVenta = 3; },
     true, true},
    {"servicio", [](LineaVenta& e, LineaVenta& n, clsRenglonFactura&) { e.EsServicio = n.EsServicio = true; }, true,
     false},
};

TEST_F(RenglonFactura, ReglaDeUnion) {
  for (const auto& caso : kCasosUnion) {
    SCOPED_TRACE(caso.nombre);
    // Limpiar keeps the synchronising flag, so without this reset a row that turns it on would
    // change the merge result of the rows after it.
    lineas.SetSincronizando(false);
    lineas.Limpiar();
    LineaVenta e = Linea("A", "2", "10");
    LineaVenta n = Linea("A", "3", "10");
    caso.cambiar(e, n, lineas);
    // Some rows change quantity, price or discount without recomputing, so both lines are brought
    // up to date here before they are added.
    e.CalcularTotales();
    n.CalcularTotales();
    ASSERT_EQ(Agregar(e), 1);
    // Needs a variable of its own because the call overwrites it with the outcome, which is
    // compared below.
    bool condensar = caso.pedirUnion;
    const qint32 i = lineas.AgregarLinea(n, condensar);
    EXPECT_EQ(condensar, caso.unida);
    EXPECT_EQ(i, caso.unida ? 1 : 2);
    EXPECT_EQ(lineas.Renglones(), caso.unida ? 1 : 2);
    // One tax row per line, always in step with the lines.
    EXPECT_EQ(tasas->Filas(), lineas.Renglones());
    // Holds whether or not the lines joined, and returns count with their sign: 2 and -1 give 1
    // piece.
    EXPECT_EQ(lineas.Piezas(), e.Cant + n.Cant);
    if (caso.unida) {
      const LineaVenta& u = lineas.Linea(1);
      EXPECT_EQ(u.Cant, e.Cant + n.Cant);
      // True without a discount term because the rows that join carry none. For the plain row it
      // is 5 x 10 = 50 with a tax of 8; for the joined returns -3 x 10 = -30 with -4.8.
      EXPECT_EQ(u.PrecioTotalNeto, u.PrecioUnitario * u.Cant);
      EXPECT_EQ(u.Impuesto, u.PrecioTotalNeto * M("0.16"));
      EXPECT_EQ(tasas->FilaRenglon(1).impuesto, u.Impuesto);
    }
  }
}

TEST_F(RenglonFactura, NuncaSeUneAUnaLineaQuitada) {
  Agregar(Linea("A", "2", "10"));
  // The mark leaves the line in place with its quantity, so the next equal line must become number
  // 2 rather than add to number 1.
  lineas.MarcarQuitado(1, "ANA", "CAJA1", QDateTime());
  EXPECT_EQ(Agregar(Linea("A", "1", "10")), 2);
  EXPECT_EQ(lineas.Linea(1).Cant, M("2"));
  // Among several equal lines the first live one takes the quantity.
  EXPECT_EQ(Agregar(Linea("A", "4", "10")), 2);
  EXPECT_EQ(lineas.Linea(2).Cant, M("5"));
}

// The flag goes in as true and must come back false, since an empty collection has no line to
// join. A caller can therefore rely on it to tell a new line from a grown one.
TEST_F(RenglonFactura, PrimeraLineaNuncaVuelveUnida) {
  bool condensar = true;
  EXPECT_EQ(lineas.AgregarLinea(Linea("A", "1", "10"), condensar), 1);
  EXPECT_FALSE(condensar);
}

TEST_F(RenglonFactura, ImpuestoPorClaseYExento) {
  LineaVenta general = Linea("A", "3", "10", "1");  // base 27
  LineaVenta reducida = Linea("B", "1", "12.5");
  reducida.ClaseI = 1;
  LineaVenta exenta = Linea("C", "1", "100");
  exenta.Exento = true;
  Agregar(general);
  Agregar(reducida);
  Agregar(exenta);
  // 27 x 0.16 = 4.32 for class 0 and 12.5 x 0.08 = 1 for class 1. The exempt line keeps class 0
  // but gets neither tax nor rate.
  EXPECT_EQ(lineas.Linea(1).Impuesto, M("4.32"));
  EXPECT_EQ(lineas.Linea(1).AlicuotaImpuesto, M("0.16"));
  EXPECT_EQ(lineas.Linea(2).Impuesto, M("1"));
  EXPECT_EQ(lineas.Linea(3).Impuesto, Monto());
  EXPECT_EQ(lineas.Linea(3).AlicuotaImpuesto, Monto());
  // 0.125 x 0.16 = 0.02 exactly; 0.0625 x 0.16 = 0.01 (half to even).
  Agregar(Linea("D", "1", "0.0625"));
  EXPECT_EQ(lineas.Linea(4).Impuesto, M("0.01"));
}

TEST_F(RenglonFactura, SinPermisoDeQuitarLasLineasNuevasQuedanProtegidas) {
  // Set before the line is added, because the protection is given to lines as they come in.
  // Withdrawing this permission also makes removal need authorisation.
  lineas.SetPermisoQuitarNuevaCuenta(false);
  Agregar(Linea("A", "1", "10"));
  EXPECT_TRUE(lineas.Linea(1).SoloLectura);
  EXPECT_TRUE(lineas.Linea(1).RenglonProtegido);
  EXPECT_TRUE(lineas.AutorizarParaQuitarRenglon());
}

// Totals over live lines: returns lower them, removed lines never count,
// protected lines count until they are removed.
struct LineaCaso {
  const char* cant;
  const char* precio;
  const char* descuento;
  // Per unit, like the discount: 2 units at 0.5 give a total of 1.
  const char* prp;
  // Applied with MarcarQuitado after the line is added, whereas protegida is set on the line
  // beforehand.
  bool quitada;
  bool protegida;
};

// The amount expected is before discount, and the tax is on what remains after it: 2 x 10 = 20,
// less 2 x 1 = 2, leaves 18, and 18 x 0.16 = 2.88. The prp total is reported apart and does not
// lower the taxed base.
struct CasoTotales {
  const char* nombre;
  std::vector<LineaCaso> lineas;
  const char* importe;
  const char* descuento;
  const char* prp;
  const char* impuesto;
};

TEST_F(RenglonFactura, Totales) {
  const CasoTotales casos[] = {
      {"vacia", {}, "0", "0", "0", "0"},
      {"una linea", {{"2", "10", "1", "0.5", false, false}}, "20", "2", "1", "2.88"},
      {"solo linea quitada", {{"2", "10", "1", "0.5", true, false}}, "0", "0", "0", "0"},
      {"devolucion resta",
       {{"3", "10", "0", "0", false, false}, {"-1", "10", "0", "0", false, false}},
       "20",
       "0",
       "0",
       "3.2"},
      {"protegida cuenta, quitada no",
       {{"1", "10", "0", "0", false, true}, {"5", "7", "0", "0", true, true}},
       "10",
       "0",
       "0",
       "1.6"},
      {"devolucion con descuento",
       {{"-2", "10", "1", "0.25", false, false}},
       "-20",
       "-2",
       "-0.5",
       "-2.88"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    qint32 n = 0;
    for (const auto& lc : c.lineas) {
      LineaVenta l = Linea("X", lc.cant, lc.precio, lc.descuento);
      l.idItem = QString::number(++n);  // distinct items, no merge
      l.DescuentoPrP = M(lc.prp);
      l.RenglonProtegido = lc.protegida;
      bool condensar = false;
      const qint32 i = lineas.AgregarLinea(l, condensar);
      if (lc.quitada) lineas.MarcarQuitado(i, "ANA", "CAJA1", QDateTime());
    }
    EXPECT_EQ(lineas.TotalImporte(false), M(c.importe));
    // With the currency mode at its initial value the argument makes no difference; it matters
    // once the mode is 1.
    EXPECT_EQ(lineas.TotalImporte(true), M(c.importe));
    EXPECT_EQ(lineas.TotalDescuento(), M(c.descuento));
    EXPECT_EQ(lineas.TotalPrP(), M(c.prp));
    EXPECT_EQ(lineas.TotalImpuesto(), M(c.impuesto));
    // The repaint sums must agree with the separate total methods, so a change to how one side
    // counts removed lines or returns has to be made in the other as well.
    const auto s = lineas.SumasParaRepintar();
    EXPECT_EQ(s.Importe, M(c.importe));
    EXPECT_EQ(s.Descuento, M(c.descuento));
    EXPECT_EQ(s.PrP, M(c.prp));
    EXPECT_EQ(s.Impuesto, M(c.impuesto));
  }
}

TEST_F(RenglonFactura, CostosEnMonedaExtranjera) {
  LineaVenta a = Linea("A", "3", "10");
  a.CostoUnitario = M("10");
  a.CostoCAPUnitario = M("8");
  a.CostoUnitarioProm = M("9");
  // In currency mode 1 costs are divided by this factor: 3 x 10 / 4 = 7.5, 3 x 8 / 4 = 6 and 3 x 9
  // / 4 = 6.75. The amount comes from the line's own foreign price instead, 3 x 2.5 = 7.5.
  a.Ext_FactorCambio = M("4");
  a.Ext_PrecioUnitario = M("2.5");
  a.CalcularTotales();
  // With no factor or foreign price set, this line adds nothing to the foreign totals, but it
  // counts in the local ones: 30 + 50 = 80 of cost and 30 + 100 = 130 of amount.
  LineaVenta sinFactor = Linea("B", "1", "100");
  sinFactor.CostoUnitario = M("50");
  Agregar(a);
  Agregar(sinFactor);
  // In this mode false asks for the foreign figure and true for the local one; back in mode 0,
  // false gives the local figure too.
  lineas.SetModoMoneda(1);
  EXPECT_EQ(lineas.TotalCosto(false), M("7.5"));
  EXPECT_EQ(lineas.TotalCostoGAP(false), M("6"));
  EXPECT_EQ(lineas.TotalCostoPromedio(false), M("6.75"));
  EXPECT_EQ(lineas.TotalCosto(true), M("80"));
  EXPECT_EQ(lineas.TotalImporte(false), M("7.5"));
  EXPECT_EQ(lineas.TotalImporte(true), M("130"));
  lineas.SetModoMoneda(0);
  EXPECT_EQ(lineas.TotalCosto(false), M("80"));
}

TEST_F(RenglonFactura, ModoNotaTomaImporteEImpuestoDelDocumento) {
  TotalesNotaVenta nota;
  nota.Exento = M("5");
  nota.BIGeneral = M("100");
  nota.BIReducida = M("10");
  nota.BIAdicional = M("1");
  nota.Impuesto = M("16.8");
  // From here the amount is the document's exempt part plus its three bases, 5 + 100 + 10 + 1 =
  // 116, and the tax is the one given. The line's 40 is left out, yet its discount of 4 is still
  // summed from the lines. Limpiar ends this mode, unlike the currency mode, which it keeps.
  lineas.ActivarModoNota(nota);
  LineaVenta l = Linea("A", "1", "40", "4");
  Agregar(l);
  EXPECT_EQ(lineas.TotalImporte(false), M("116"));
  EXPECT_EQ(lineas.TotalImpuesto(), M("16.8"));
  EXPECT_EQ(lineas.TotalDescuento(), M("4"));
  EXPECT_EQ(lineas.SumasParaRepintar().Importe, M("116"));
  lineas.Limpiar();
  EXPECT_FALSE(lineas.ModoNota());
}

TEST_F(RenglonFactura, UnTotalFueraDeRangoEsUnError) {
  LineaVenta a = Linea("A", "1", "0");
  // Written over the computed total, with a price of 0, so that adding the lines succeeds and the
  // overflow appears only when the two net totals are summed.
  a.PrecioTotalNeto = Monto::maximo();
  LineaVenta b = Linea("B", "1", "0");
  b.PrecioTotalNeto = Monto(1);
  bool no = false;
  lineas.AgregarLinea(a, no);
  lineas.AgregarLinea(b, no);
  EXPECT_THROW(lineas.TotalImporte(true), std::overflow_error);
}

TEST_F(RenglonFactura, CantidadPorAreaYPorcentajeDeDescuento) {
  EXPECT_EQ(CantidadArea::Area(1500, 2000), M("3"));
  EXPECT_TRUE(LineaVenta::EsModoAutomatico(4));
  EXPECT_FALSE(LineaVenta::EsModoAutomatico(3));
  EXPECT_FALSE(LineaVenta::EsModoAutomatico(0));
  EXPECT_EQ(Linea("A", "1", "20", "5").PorcentajeDescuento(), M("25"));
  // A price of 0 gives 0 percent rather than a division by zero; 1 of 3 is rounded to four
  // decimals.
  EXPECT_EQ(Linea("A", "1", "0", "0").PorcentajeDescuento(), Monto());
  EXPECT_EQ(Linea("A", "1", "3", "1").PorcentajeDescuento(), M("33.3333"));
}

// An exchange needs a live line above zero and a live line below zero at once, so removing either
// side ends it and a quantity of 0 does not stand in for the positive one.
TEST_F(RenglonFactura, EsCambio) {
  struct Caso {
    const char* nombre;
    std::vector<const char*> cants;
    qint32 quitar;  // index to remove, 0 none
    bool cambio;
  };
  const Caso casos[] = {
      {"vacia", {}, 0, false},
      {"una positiva", {"1"}, 0, false},
      {"mas dos y menos uno", {"2", "-1"}, 0, true},
      {"la negativa quitada", {"2", "-1"}, 2, false},
      {"la positiva quitada", {"2", "-1"}, 1, false},
      {"cero no cuenta", {"0", "-1"}, 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    qint32 n = 0;
    for (const char* q : c.cants) {
      LineaVenta l = Linea("A", q, "10");
      l.idItem = QString::number(++n);
      Agregar(l, false);
    }
    if (c.quitar) lineas.MarcarQuitado(c.quitar, "ANA", "CAJA1", QDateTime());
    EXPECT_EQ(lineas.EsCambio(), c.cambio);
  }
}

// Limpiar drops the lines, their tax rows and the traces of removed lines, but the settings made
// before it, such as point of sale, currency mode and synchronising, must survive.
TEST_F(RenglonFactura, ColeccionNuevaYLimpiar) {
  EXPECT_EQ(lineas.Renglones(), 0);
  EXPECT_EQ(lineas.RenglonesNoQuitados(), 0);
  EXPECT_FALSE(lineas.TieneRenglonesQuitados());
  EXPECT_EQ(lineas.FactorCambio(), Monto(1));
  EXPECT_TRUE(lineas.SiguienteSerial().isEmpty());

  lineas.SetesPOS(true);
  lineas.SetEsBotonera(true);
  lineas.SetModoMoneda(1);
  lineas.SetPermisoEditarSeriales(true);
  // Still reads false after being set to true, so under the settings made above the stored
  // permission alone does not decide the answer.
  EXPECT_FALSE(lineas.PermisoEditarSeriales());
  lineas.SetAutorizarParaQuitarRenglon(false);
  // Granting this permission must not switch the authorisation back on; only its withdrawal was
  // seen to do that in the protection test.
  lineas.SetPermisoQuitarNuevaCuenta(true);
  EXPECT_FALSE(lineas.AutorizarParaQuitarRenglon());
  lineas.SetSincronizando(true);
  EXPECT_FALSE(lineas.HabilitarSolicitarCategoriaRenglon());

  Agregar(Linea("A", "2", "10"));
  Agregar(Linea("B", "1", "5"));
  lineas.MarcarQuitado(2, "ANA", "CAJA1", QDateTime());
  lineas.AgregarRenglonQuitado({"B", M("1"), M("5"), "UND", "ANA", 3, "", 2});
  EXPECT_EQ(lineas.Renglones(), 2);
  EXPECT_EQ(lineas.RenglonesNoQuitados(), 1);
  EXPECT_TRUE(lineas.TieneRenglonesQuitados());
  EXPECT_EQ(lineas.Piezas(), M("2"));

  lineas.Limpiar();
  EXPECT_EQ(lineas.Renglones(), 0);
  EXPECT_EQ(tasas->Filas(), 0);
  EXPECT_EQ(lineas.Piezas(), Monto());
  EXPECT_FALSE(lineas.TieneRenglonesQuitados());
  EXPECT_TRUE(lineas.esPOS());
  EXPECT_TRUE(lineas.EsBotonera());
  EXPECT_EQ(lineas.ModoMoneda(), 1);
  EXPECT_TRUE(lineas.Sincronizando());
}

TEST_F(RenglonFactura, RegistroDeLineaQuitada) {
  LineaVenta devuelta = Linea("A", "-2", "10", "1");
  // The values after the line are stored as given: who authorised, reason 4, the comment and line
  // number 3. The amount is worked out from the line, -2 x (10 - 1) = -18.
  const RenglonQuitadoVenta r = RenglonQuitadoVenta::DeLinea(devuelta, "SUPERVISOR", 4, "error de caja", 3);
  EXPECT_EQ(r.idItem, "A");
  EXPECT_EQ(r.Cant, M("-2"));
  // The amount the line weighed in the sale: after its discount, with its sign.
  EXPECT_EQ(r.PrecioTotal, M("-18"));
  EXPECT_EQ(r.idUnidad, "UND");
  EXPECT_EQ(r.AutorizadoPor, "SUPERVISOR");
  EXPECT_EQ(r.idRazon, 4);
  EXPECT_EQ(r.Comentarios, "error de caja");
  EXPECT_EQ(r.RenglonAnulado, 3);
}

TEST_F(RenglonFactura, PermisosDeExistenciaSeLeenAlCrear) {
  // The flags are, in order, selling without stock and selling without stock in the lots. They
  // differ here so that a swap would show, and Limpiar must not reset them.
  clsRenglonFactura c(tasas, {true, false});
  c.Limpiar();
  EXPECT_TRUE(c.PermisoVenderSinExistencia());
  EXPECT_FALSE(c.PermisoVenderSinExistenciaCapas());
}

TEST_F(RenglonFactura, DevolverLineaVentaT) {
  Agregar(Linea("A", "2", "10"));
  LineaVenta fuera = Linea("Z", "9", "9");
  // A number past the last line returns false and leaves the output untouched, so the caller's
  // line survives; 0 is treated as a programming error and throws.
  EXPECT_FALSE(lineas.DevolverLineaVentaT(2, fuera));
  EXPECT_EQ(fuera.idItem, "Z");
  EXPECT_TRUE(lineas.DevolverLineaVentaT(1, fuera));
  EXPECT_EQ(fuera.idItem, "A");
  EXPECT_THROW(lineas.DevolverLineaVentaT(0, fuera), std::out_of_range);
}

TEST_F(RenglonFactura, TotalesParaRepintar) {
  Agregar(Linea("A", "4", "25", "2.5"));  // 100, discount 10, tax 14.4
  LineaVenta b = Linea("B", "1", "50");
  b.DescuentoPrP = M("5");
  Agregar(b);  // 50, tax 8, prp 5

  // The arguments after the lines are the document discount, the withholding rate and an amount
  // taken off the net. Total is 140 + 22.4 = 162.4; the net to pay is 162.4 - 1.4 - 3 = 158, and
  // less the prp of 5 it is 153.
  TotalesVenta sinGlobal = TotalesVentaParaRepintar(lineas, Monto(), M("0.01"), M("3"));
  EXPECT_EQ(sinGlobal.TotalImporte, M("150"));
  EXPECT_EQ(sinGlobal.DescuentoTotal, M("10"));
  EXPECT_EQ(sinGlobal.BaseImponible, M("140"));
  EXPECT_EQ(sinGlobal.Impuesto, M("22.4"));
  EXPECT_EQ(sinGlobal.RetencionISLR, M("1.4"));
  // 10 of 150, the amount before discount. The prp text uses the same 150: 5 of it is 3.33, shown
  // as 3, while 5 of the base of 140 would round to 4.
  EXPECT_EQ(sinGlobal.PorcentajeDescuento, M("6.6667"));
  EXPECT_EQ(sinGlobal.TextoPorcentajeDescuento, "(7%) ");
  EXPECT_EQ(sinGlobal.TextoPorcentajePrP, "(3%) ");
  EXPECT_EQ(sinGlobal.Total, M("162.4"));
  EXPECT_EQ(sinGlobal.NetoAPagar, M("158"));
  EXPECT_EQ(sinGlobal.NetoMenosPrP, M("153"));

  // A document discount taxes the base at the general rate.
  TotalesVenta conGlobal = TotalesVentaParaRepintar(lineas, M("15"), Monto(), Monto());
  EXPECT_EQ(conGlobal.DescuentoTotal, M("25"));
  EXPECT_EQ(conGlobal.BaseImponible, M("125"));
  EXPECT_EQ(conGlobal.Impuesto, M("20"));

  lineas.Limpiar();
  // With an amount of 0 the percentages have no divisor, so the discount text must come back empty
  // instead of failing.
  TotalesVenta vacia = TotalesVentaParaRepintar(lineas, Monto(), Monto(), Monto());
  EXPECT_EQ(vacia.Total, Monto());
  EXPECT_TRUE(vacia.TextoPorcentajeDescuento.isEmpty());
}

}  // namespace
