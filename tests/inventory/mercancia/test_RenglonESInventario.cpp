// The goods line collection in memory: merging equal lines, the staging
// line, lots, removal and renumbering, whole quantities, import mode,
// chained discounts and the lines of a web order.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include <limits>
#include <stdexcept>

#include "ConsultasMercanciaFijas.h"
#include "MensajesGuionados.h"

namespace {

// Exercises the collection without a database: ColeccionDePrueba holds it as c, beside fixed
// consultas that supply item classes, lots, components and descriptions. Lines are numbered from
// 1, and Agregar returns the number of the line that took the data, while condensar goes in as the
// wish to merge and comes back as whether it happened. IVARenglon keeps the tax details under the
// same numbers, so a merge, an edit or a removal has to keep both in step. The amounts expected
// here use 12 % for class 0 and 8 % for class 1.
TEST(RenglonESInventario, ElPrimerRenglonNuncaSeCondensa) {
  ColeccionDePrueba p;
  DatosLineaMercancia d = lineaDe("A", "2");
  bool condensar = true;
  EXPECT_EQ(p.c.Agregar(d, condensar), 1);
  EXPECT_FALSE(condensar);
  EXPECT_EQ(p.c.Renglones(), 1);
}

// A second line joins the first only when nothing that the line carries
// once differs; the description does not count.
TEST(RenglonESInventario, CondensaSoloRenglonesIgualesEnSuClave) {
  // Each case changes one field of a line that would otherwise merge, so a failure names the field
  // missing from the key or wrongly in it. A new field that must keep lines apart needs its own
  // case here.
  struct Caso {
    const char* caso;
    void (*cambio)(DatosLineaMercancia&);
    bool condensa;
  };
  const Caso casos[] = {
      {"equal", [](DatosLineaMercancia&) {}, true},
      {"another description", [](DatosLineaMercancia& d) { d.Descripcion = QStringLiteral("OTRA"); }, true},
      {"another lot", [](DatosLineaMercancia& d) { d.Capa = QStringLiteral("L2"); }, false},
      {"no lot", [](DatosLineaMercancia& d) { d.Capa.clear(); }, false},
      {"another discount", [](DatosLineaMercancia& d) { d.Descuento = M("2"); }, false},
      {"another freight", [](DatosLineaMercancia& d) { d.CostoImportacion.Ext_CostoUnitarioFlete = M("0.5"); }, false},
      {"imported", [](DatosLineaMercancia& d) { d.CostoImportacion.EsImportado = true; }, false},
      {"another warehouse", [](DatosLineaMercancia& d) { d.idDeposito = QStringLiteral("OTRO"); }, false},
      {"another unit", [](DatosLineaMercancia& d) { d.Unidad = QStringLiteral("CJ"); }, false},
      {"exempt", [](DatosLineaMercancia& d) { d.Exento = true; }, false},
      {"another cost", [](DatosLineaMercancia& d) { d.PrecioUnitario = M("10.0001"); }, false},
      {"another item", [](DatosLineaMercancia& d) { d.idItem = QStringLiteral("B"); }, false},
      {"the other direction", [](DatosLineaMercancia& d) { d.Entrada = false; }, false},
      {"another tax class", [](DatosLineaMercancia& d) { d.ClaseI = 1; }, false},
      {"a size pattern", [](DatosLineaMercancia& d) { d.idPatron = QStringLiteral("TALLAS"); }, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    // A new collection per case keeps one case's merge from altering the line the next one
    // compares with.
    ColeccionDePrueba p;
    DatosLineaMercancia base = lineaDe("A", "2", "10", "1");
    // Both lines start in a real lot, so that the cases with another lot and with no lot each
    // differ from it.
    base.Capa = QStringLiteral("L1");
    ASSERT_EQ(p.agregar(base), 1);
    DatosLineaMercancia otra = lineaDe("A", "3", "10", "1");
    otra.Capa = QStringLiteral("L1");
    k.cambio(otra);
    bool condensar = true;
    const qint32 n = p.c.Agregar(otra, condensar);
    EXPECT_EQ(condensar, k.condensa);
    if (k.condensa) {
      EXPECT_EQ(n, 1);
      ASSERT_EQ(p.c.Renglones(), 1);
      const LineaMovimientoInventario& l = p.c.Linea(1);
      // Quantities add up, 2 + 3 = 5, and the totals follow from the unit values: 5 x 10 = 50 of
      // cost and 5 x 1 = 5 of discount.
      EXPECT_EQ(l.Cant, M("5"));
      EXPECT_EQ(l.CostoTotal, M("50"));
      EXPECT_EQ(l.DescuentoTotal, M("5"));
      EXPECT_EQ(l.Impuesto, M("5.4"));  // (50 - 5) x 12 %
      EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(1), M("5.4"));
      // The first line's description stays, even when the merged one brought another.
      EXPECT_EQ(l.Descripcion, QStringLiteral("ITEM A"));
    } else {
      EXPECT_EQ(n, 2);
      EXPECT_EQ(p.c.Renglones(), 2);
      EXPECT_EQ(p.c.Linea(1).Cant, M("2"));
    }
  }
}

TEST(RenglonESInventario, UnRenglonSinCantidadNoRecibeOtro) {
  ColeccionDePrueba p;
  p.agregar(lineaDe("A", "0"));
  bool condensar = true;
  DatosLineaMercancia d = lineaDe("A", "2");
  EXPECT_EQ(p.c.Agregar(d, condensar), 2);
  EXPECT_FALSE(condensar);
  // A merge that takes the line to 0 leaves it out of later merges.
  DatosLineaMercancia menos = lineaDe("A", "-2");
  condensar = true;
  EXPECT_EQ(p.c.Agregar(menos, condensar), 2);
  EXPECT_TRUE(condensar);
  EXPECT_EQ(p.c.Linea(2).Cant, Monto());
  DatosLineaMercancia otra = lineaDe("A", "1");
  condensar = true;
  EXPECT_EQ(p.c.Agregar(otra, condensar), 3);
  EXPECT_FALSE(condensar);
}

// The first of two equal lines takes the merge, and after it is removed
// the one that moved into its place does.
TEST(RenglonESInventario, CondensaEnElPrimeroIgualTambienTrasQuitarRenglones) {
  ColeccionDePrueba p;
  p.agregar(lineaDe("B", "1"));
  p.agregar(lineaDe("A", "1"));
  p.agregar(lineaDe("A", "1"));
  bool condensar = true;
  DatosLineaMercancia d = lineaDe("A", "4");
  EXPECT_EQ(p.c.Agregar(d, condensar), 2);
  EXPECT_EQ(p.c.Linea(2).Cant, M("5"));
  ASSERT_TRUE(p.c.EliminarItem(1));
  ASSERT_TRUE(p.c.EliminarItem(1));
  condensar = true;
  DatosLineaMercancia e = lineaDe("A", "2");
  EXPECT_EQ(p.c.Agregar(e, condensar), 1);
  EXPECT_TRUE(condensar);
  EXPECT_EQ(p.c.Linea(1).Cant, M("3"));
  // An edited line is found under its new key.
  DatosLineaMercancia cambio = lineaDe("A", "3", "20");
  ASSERT_TRUE(p.c.Editar(1, cambio));
  condensar = true;
  DatosLineaMercancia f = lineaDe("A", "1", "20");
  EXPECT_EQ(p.c.Agregar(f, condensar), 1);
  EXPECT_EQ(p.c.Linea(1).Cant, M("4"));
}

// The typed data index cells from 0 and the stored pattern from 1, so Patron[0] is read back as
// celda(1) and shown as C1.
TEST(RenglonESInventario, CondensarSumaLasCeldasDelPatron) {
  ColeccionDePrueba p;
  DatosLineaMercancia a = lineaDe("T", "3");
  a.idPatron = QStringLiteral("TALLAS");
  a.Patron[0] = 2;
  a.Patron[1] = 1;
  p.agregar(a);
  EXPECT_EQ(p.c.Linea(1).DescripcionPatron, QStringLiteral("C1:2 C2:1"));
  DatosLineaMercancia b = a;
  b.Cant = M("2.5");
  // Only the pattern's code belongs to the key; the cells may differ and are added one by one: 2 +
  // 0 and 1 + 2.
  b.Patron = {};
  b.Patron[1] = 2;
  bool condensar = true;
  ASSERT_EQ(p.c.Agregar(b, condensar), 1);
  const LineaMovimientoInventario& l = p.c.Linea(1);
  EXPECT_EQ(l.Cant, M("5.5"));
  EXPECT_EQ(l.Patron.Cantidad, 6);  // 5.5 to the even 6
  EXPECT_EQ(l.Patron.celda(1), 2);
  EXPECT_EQ(l.Patron.celda(2), 3);
  EXPECT_EQ(l.DescripcionPatron, QStringLiteral("C1:2 C2:3"));

  // A cell that would leave its range refuses the merge and changes nothing.
  DatosLineaMercancia c = a;
  c.Patron = {};
  // The cell already holds 2, so the sum does not fit in a qint32. The quantity must stay at 5.5
  // too, which means the cells have to be checked before any part of the line is written.
  c.Patron[0] = std::numeric_limits<qint32>::max();
  condensar = true;
  EXPECT_THROW(p.c.Agregar(c, condensar), std::overflow_error);
  EXPECT_EQ(p.c.Renglones(), 1);
  EXPECT_EQ(p.c.Linea(1).Patron.celda(1), 2);
  EXPECT_EQ(p.c.Linea(1).Cant, M("5.5"));
}

// What a line was stored with (its lot, the lot's expiry, its label
// choice) never reaches the next line.
TEST(RenglonESInventario, ElRenglonEnPreparacionNoPasaLoteVencimientoNiEtiqueta) {
  ColeccionDePrueba p;
  p.consultas->capas[QStringLiteral("A")] = {true, true};
  LineaMovimientoInventario conLote;
  conLote.idItem = QStringLiteral("A");
  conLote.idUnidad = QStringLiteral("UND");
  conLote.idDeposito = QStringLiteral("PRINCIPAL");
  conLote.Cant = M("1");
  conLote.CostoUnitario = M("5");
  conLote.ItemCapaCodigo = QStringLiteral("L7");
  conLote.CapaVence = QDate(2027, 1, 31);
  conLote.ImprimirEtiqueta = LineaMovimientoInventario::kEtiquetaTodas;
  // AgregarT takes a complete stored line, with expiry and label choice, which the typed data of
  // Agregar do not set here. Those are the values that could linger in the staging line.
  ASSERT_EQ(p.c.AgregarT(conLote), 1);
  EXPECT_EQ(p.c.Linea(1).CapaVence, QDate(2027, 1, 31));
  EXPECT_EQ(p.c.Linea(1).ImprimirEtiqueta, LineaMovimientoInventario::kEtiquetaTodas);
  EXPECT_TRUE(p.c.Linea(1).AplicaCapasPerecedero);
  EXPECT_TRUE(p.c.LineaEnPreparacion().ItemCapaCodigo.isEmpty());

  p.agregar(lineaDe("A", "2"));
  const LineaMovimientoInventario& l = p.c.Linea(2);
  // The item's department still works with lots, so the false flags below come from this line
  // having none of its own, not from the item.
  EXPECT_EQ(l.ItemCapaCodigo, QStringLiteral("DEF"));
  EXPECT_FALSE(l.AplicaCapas);
  EXPECT_FALSE(l.AplicaCapasPerecedero);
  EXPECT_FALSE(l.CapaVence.isValid());
  EXPECT_EQ(l.ImprimirEtiqueta, LineaMovimientoInventario::kEtiquetaNinguna);
  EXPECT_EQ(l.EstadoCapa, LineaMovimientoInventario::kCapaSinRevisar);
}

// Lots apply only when the department uses them and the code given is not DEF; an empty code
// becomes DEF. The perishable flag needs lots to apply as well, so the first case ends false
// although its department is perishable. In the last case L1 is kept as the code, but flags and
// state stay as for a line without lots.
TEST(RenglonESInventario, ElLoteVieneDelDepartamentoYDelCodigoDado) {
  struct Caso {
    const char* capa;
    bool departamento, perecedero;
    const char* codigo;
    bool aplica, aplicaPerecedero;
    qint32 estado;
  } casos[] = {
      {"", true, true, "DEF", false, false, 0},   {"DEF", true, false, "DEF", false, false, 0},
      {"L1", true, false, "L1", true, false, 1},  {"L1", true, true, "L1", true, true, 1},
      {"L1", false, true, "L1", false, false, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.capa) + (k.departamento ? " en lotes" : " sin lotes"));
    ColeccionDePrueba p;
    p.consultas->capas[QStringLiteral("A")] = {k.departamento, k.perecedero};
    DatosLineaMercancia d = lineaDe("A", "1");
    d.Capa = QString::fromLatin1(k.capa);
    ASSERT_EQ(p.agregar(d), 1);
    const LineaMovimientoInventario& l = p.c.Linea(1);
    EXPECT_EQ(l.ItemCapaCodigo, QString::fromLatin1(k.codigo));
    EXPECT_EQ(l.AplicaCapas, k.aplica);
    EXPECT_EQ(l.AplicaCapasPerecedero, k.aplicaPerecedero);
    EXPECT_EQ(l.EstadoCapa, k.estado);
  }
}

TEST(RenglonESInventario, QuitarRenglonesRenumeraSusDetallesDeImpuesto) {
  ColeccionDePrueba p;
  EXPECT_TRUE(p.c.EliminarItem(1));  // nothing to remove
  p.agregar(lineaDe("A", "1", "100"));
  p.agregar(lineaDe("B", "1", "50"));
  DatosLineaMercancia c = lineaDe("C", "1", "25");
  c.ClaseI = 1;
  p.agregar(c);
  EXPECT_FALSE(p.c.EliminarItem(0));
  // Past the last line: nothing is removed, no tax detail either.
  EXPECT_FALSE(p.c.EliminarItem(4));
  EXPECT_EQ(p.c.Renglones(), 3);
  EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(3), M("2"));
  // 100 and 50 at 12 % give 12 and 6, and 25 at 8 % gives 2: 20 in all.
  EXPECT_EQ(p.c.TotalImpuesto(), M("20"));

  ASSERT_TRUE(p.c.EliminarItem(1));
  ASSERT_EQ(p.c.Renglones(), 2);
  EXPECT_EQ(p.c.Linea(1).idItem, QStringLiteral("B"));
  EXPECT_EQ(p.c.Linea(2).idItem, QStringLiteral("C"));
  EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(1), M("6"));
  EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(2), M("2"));
  // The details move down with their lines, so number 3 has to end empty; a leftover there would
  // still count as tax of a line that no longer exists.
  EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(3), Monto());

  // The mark that the exemption was asked about lasts while lines remain and falls with the last
  // one, so an emptied collection starts unasked.
  p.c.DefaultExentoOK();
  EXPECT_TRUE(p.c.ExencionPreguntada());
  ASSERT_TRUE(p.c.EliminarItem(2));
  EXPECT_TRUE(p.c.ExencionPreguntada());
  ASSERT_TRUE(p.c.EliminarItem(1));
  EXPECT_EQ(p.c.Renglones(), 0);
  EXPECT_FALSE(p.c.ExencionPreguntada());
}

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -1.5 to -2. Cantidad answers 0 for a
// number outside the lines, while Renglon throws, so a 0 from Cantidad does not prove that the
// line exists.
TEST(RenglonESInventario, CantidadEnteraRedondeaAlPar) {
  ColeccionDePrueba p;
  p.agregar(lineaDe("A", "2.5"));
  p.agregar(lineaDe("B", "3.5"));
  p.agregar(lineaDe("C", "-1.5"));
  EXPECT_EQ(p.c.Cantidad(0), 0);
  EXPECT_EQ(p.c.Cantidad(4), 0);
  EXPECT_EQ(p.c.Cantidad(1), 2);
  EXPECT_EQ(p.c.Cantidad(2), 4);
  EXPECT_EQ(p.c.Cantidad(3), -2);
  EXPECT_THROW(p.c.Renglon(4), std::out_of_range);
}

TEST(RenglonESInventario, EnModoImportadoElPrecioEsFOBYElCostoElNacionalizado) {
  ColeccionDePrueba p;
  p.c.SetModoImportado(true);
  // The discount of 4, the freight of 7 and the duty of 0.1 are given on purpose: import mode must
  // drop all three when the line is added and keep only the price and the exchange factors.
  DatosLineaMercancia d = lineaDe("A", "3", "10", "4");
  d.CostoImportacion.Ext_FactorCambio = *TasaImpuesto::leerInvariante(u"1");
  d.CostoImportacion.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"2.5");
  d.CostoImportacion.Ext_CostoUnitarioFlete = M("7");
  d.CostoImportacion.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.1");
  ASSERT_EQ(p.agregar(d), 1);
  const LineaMovimientoInventario& l = p.c.Linea(1);
  EXPECT_TRUE(l.CostoImportacion.EsImportado);
  EXPECT_EQ(l.CostoImportacion.Ext_CostoUnitarioFOB, M("10"));
  EXPECT_EQ(l.CostoImportacion.Ext_CostoUnitario, M("10"));
  EXPECT_EQ(l.CostoImportacion.Ext_CostoUnitarioFlete, Monto());
  EXPECT_EQ(l.CostoImportacion.Imp_PctArancel, TasaImpuesto());
  EXPECT_EQ(l.CostoUnitario, M("25"));  // 10 x 2.5, no duties yet
  EXPECT_EQ(l.DescuentoUnitario, Monto());
  EXPECT_EQ(l.CostoTotal, M("75"));
  DatosLineaMercancia vuelta;
  // What comes back for editing is the price typed, 10, with 3 x 10 = 30 as its total, not the
  // landed cost of 25. Returning the cost would apply the factor again on the next save.
  ASSERT_TRUE(p.c.DevolverLineaEntrada(1, vuelta));
  EXPECT_EQ(vuelta.PrecioUnitario, M("10"));
  EXPECT_EQ(vuelta.PrecioTotalNeto, M("30"));
  EXPECT_EQ(vuelta.Descuento, Monto());
  EXPECT_FALSE(p.c.DevolverLineaEntrada(2, vuelta));
}

TEST(RenglonESInventario, DescuentoAnidadoSobreElCostoOSobreLoQueQueda) {
  ColeccionDePrueba p;
  p.agregar(lineaDe("A", "2", "100"));
  p.agregar(lineaDe("B", "1", "100", "5"));
  // With true the chain starts from the full cost and the earlier discount is discarded; with
  // false, as below, it starts from the cost less that discount. Each percentage works on what the
  // one before left, and a zero step changes nothing.
  p.c.AplicarDescuentoAnidado({M("10"), M("10"), Monto(), Monto()}, true);
  EXPECT_EQ(p.c.Linea(1).DescuentoUnitario, M("19"));  // 100 -> 90 -> 81
  EXPECT_EQ(p.c.Linea(1).DescuentoTotal, M("38"));
  EXPECT_EQ(p.c.Linea(1).Impuesto, M("19.44"));        // 162 x 12 %
  EXPECT_EQ(p.c.Linea(2).DescuentoUnitario, M("19"));  // the earlier 5 replaced

  ColeccionDePrueba q;
  q.agregar(lineaDe("B", "1", "100", "5"));
  q.c.AplicarDescuentoAnidado({M("10"), M("10"), Monto(), Monto()}, false);
  EXPECT_EQ(q.c.Linea(1).DescuentoUnitario, M("23.05"));  // 95 -> 85.5 -> 76.95
  // The tax detail follows the new discount: 76.95 x 12 % = 9.234.
  EXPECT_EQ(q.c.IVARenglon().TotalImpuestoPorRenglon(1), M("9.234"));

  // Half of the smallest amount: one rounding, to the even ten-thousandth.
  ColeccionDePrueba r;
  // Rounding what remains first would leave 0.0002 and so a discount of 0.0001; the expected value
  // needs the discount itself to be rounded.
  r.agregar(lineaDe("A", "1", "0.0003"));
  r.c.AplicarDescuentoAnidado({M("50"), Monto(), Monto(), Monto()}, true);
  EXPECT_EQ(r.c.Linea(1).DescuentoUnitario, M("0.0002"));  // 0.00015 to the even 0.0002
}

TEST(RenglonESInventario, LosComponentesSeCarganAlAgregarYAlEditarNoAlCondensar) {
  ColeccionDePrueba p;
  ComponenteMercancia k;
  k.idItem = QStringLiteral("PIEZA");
  k.Cant = M("2");
  k.idUnidad = QStringLiteral("UND");
  p.consultas->componentes[QStringLiteral("KIT")] = {k};
  p.agregar(lineaDe("KIT", "1"));
  ASSERT_EQ(p.c.Linea(1).Componentes.size(), 1);
  EXPECT_EQ(p.c.Linea(1).Componentes[0].idItem, QStringLiteral("PIEZA"));
  // The count is taken after the first add, so it isolates the merge, which must keep the
  // components already loaded without reading them again.
  const int lecturas = p.consultas->lecturasComponentes;
  p.agregar(lineaDe("KIT", "1"), true);
  EXPECT_EQ(p.consultas->lecturasComponentes, lecturas);
  DatosLineaMercancia otra = lineaDe("A", "1");
  // A has no components registered, so the edit must empty the list; otherwise the line would
  // still carry the pieces of KIT.
  ASSERT_TRUE(p.c.Editar(1, otra));
  EXPECT_TRUE(p.c.Linea(1).Componentes.isEmpty());
}

TEST(RenglonESInventario, EditarReemplazaElRenglonYSuImpuesto) {
  ColeccionDePrueba p;
  p.consultas->clases[QStringLiteral("B")] = 1;
  p.agregar(lineaDe("A", "1", "100"));
  p.c.CambiarImpresionEtiq(1, LineaMovimientoInventario::kEtiquetaSoloUna);
  // Another item of the reduced class: its old general-tax detail goes.
  DatosLineaMercancia d = lineaDe("B", "2", "50");
  ASSERT_TRUE(p.c.Editar(1, d));
  // Editar looks up the class of the new item and writes it back into the caller's data, so d
  // changes here.
  EXPECT_EQ(d.ClaseI, 1);
  const LineaMovimientoInventario& l = p.c.Linea(1);
  EXPECT_EQ(l.idItem, QStringLiteral("B"));
  EXPECT_EQ(l.CostoTotal, M("100"));
  EXPECT_EQ(l.AlicuotaImpuesto, M("0.08"));
  EXPECT_EQ(l.Impuesto, M("8"));
  // The label choice belongs to the line and survives the change of item.
  EXPECT_EQ(l.ImprimirEtiqueta, LineaMovimientoInventario::kEtiquetaSoloUna);
  EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(1), M("8"));
  // Exactly one detail may remain: with the old 12 kept beside the new 8, the line's tax would add
  // up to 20.
  EXPECT_EQ(p.c.IVARenglon().DetallesRenglon(1).size(), 1u);

  MensajesGuionados mensajes;
  DatosLineaMercancia fuera = lineaDe("A", "1");
  EXPECT_FALSE(p.c.Editar(2, fuera));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  // The third argument silences the notice: the edit is refused just the same, but the message
  // count stays at 1.
  EXPECT_FALSE(p.c.Editar(0, fuera, false));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

// Class 2 carries no rate in this setup, so tax and rate are both 0 while the cost is still worked
// out, 2 x 10 = 20.
TEST(RenglonESInventario, UnaClaseSinImpuestoDejaElRenglonSinImpuesto) {
  ColeccionDePrueba p;
  DatosLineaMercancia d = lineaDe("A", "2", "10");
  d.ClaseI = 2;
  ASSERT_EQ(p.agregar(d), 1);
  EXPECT_EQ(p.c.Linea(1).Impuesto, Monto());
  EXPECT_EQ(p.c.Linea(1).AlicuotaImpuesto, Monto());
  EXPECT_EQ(p.c.Linea(1).CostoTotal, M("20"));
}

TEST(RenglonESInventario, LosRenglonesDeUnPedidoWebNoSeAgreganNiCrecen) {
  ColeccionDePrueba p;
  DatosLineaMercancia d = lineaDe("A", "4");
  d.vwebMI = 77;
  d.vwebCantidad = 10;
  p.agregar(d);
  p.agregar(lineaDe("B", "1"));
  // The restriction is switched on only after both lines are in, because from then on Agregar
  // refuses new ones, shows a message and returns 0, which is no line number.
  p.c.RestringidoVWEB = true;
  MensajesGuionados mensajes;

  DatosLineaMercancia nueva = lineaDe("C", "1");
  EXPECT_EQ(p.agregar(nueva), 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Esta modalidad de operación no permite agregar nuevos renglones de forma manual.\n\nSi "
                           "desea agregar gastos como flete o transporte utilice el boton \"Subtotales\""));
  EXPECT_EQ(p.c.Renglones(), 2);

  DatosLineaMercancia mas = lineaDe("A", "12");
  // Asking for 12 does not fail: the quantity is cut to the order's 10, both in the line and in
  // the caller's data, and the line keeps its order reference 77.
  ASSERT_TRUE(p.c.Editar(1, mas));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La cantidad máxima en este renglón es 10"));
  EXPECT_EQ(mas.Cant, M("10"));
  EXPECT_EQ(p.c.Linea(1).Cant, M("10"));
  EXPECT_EQ(p.c.Linea(1).vwebidMovimientoInventario, 77);

  // Removing a line under the restriction asks first, and No must leave the collection untouched.
  mensajes.responder(vb::No);
  EXPECT_FALSE(p.c.EliminarItem(2));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Si elimina este renglón no podrá volver a cargarlo a menos que "
                                                    "comience de nuevo toda la operación.\n¿Seguro desea quitar este "
                                                    "renglón?"));
  EXPECT_EQ(p.c.Renglones(), 2);
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(p.c.EliminarItem(2));
  EXPECT_EQ(p.c.Renglones(), 1);
}

// Lines, charges, tax details and PedidoVWEB go, but DocumentoVWEB and the import mode outlive the
// call; code that needs those two reset has to do it separately.
TEST(RenglonESInventario, LimpiarEmpiezaOtroDocumento) {
  ColeccionDePrueba p;
  p.c.SetModoImportado(true);
  p.c.PedidoVWEB = QStringLiteral("P1");
  p.c.DocumentoVWEB = QStringLiteral("D1");
  p.agregar(lineaDe("A", "1"));
  p.c.RegistrarCargosImpuesto(M("10"), M("5"));
  p.c.Limpiar();
  EXPECT_EQ(p.c.Renglones(), 0);
  EXPECT_TRUE(p.c.PedidoVWEB.isEmpty());
  EXPECT_EQ(p.c.DocumentoVWEB, QStringLiteral("D1"));
  EXPECT_TRUE(p.c.ModoImportado());
  EXPECT_EQ(p.c.ImpuestoCargos(), Monto());
  EXPECT_EQ(p.c.CargosImponibles(), Monto());
  EXPECT_EQ(p.c.IVARenglon().TotalImpuestoPorRenglon(1), Monto());
}

TEST(RenglonESInventario, RefrescarDescripcionDesdeElMaestro) {
  ColeccionDePrueba p;
  p.consultas->descripciones[QStringLiteral("A")] = QStringLiteral("Artículo Á");
  p.agregar(lineaDe("A", "1"));
  p.agregar(lineaDe("B", "1"));
  p.c.RefrescarDescripcionItem(1);
  p.c.RefrescarDescripcionItem(2);
  p.c.RefrescarDescripcionItem(3);
  EXPECT_EQ(p.c.Linea(1).Descripcion, QStringLiteral("Artículo Á"));
  EXPECT_EQ(p.c.Linea(2).Descripcion, QStringLiteral("ITEM B"));
}

}  // namespace
