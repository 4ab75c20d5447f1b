// The adjustment line collection in memory: which lines merge (the lot is
// part of the key), what a merge adds and keeps, exact totals, the derived
// difference and cost, removal, and the check of confirmed lines.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <vector>

#include "LineasAjusteDePrueba.h"
#include "MensajesGuionados.h"
#include "ajustes/clsRenglonAjuste.h"

namespace {

// Gives gtest a std::string, so a failed comparison prints readable text.
std::string S(const QString& t) { return t.toStdString(); }

// The flag handed to Agregar works both ways: going in it allows a merge, coming back it tells
// whether one happened. Each case starts a fresh collection, so the second line can only meet the
// first. Warehouse, item, unit, lot and pattern must all agree for a merge; book quantity and cost
// take no part.
TEST(ColeccionAjuste, CondensaSoloLineasDelMismoDepositoArticuloUnidadLoteYPatron) {
  struct Caso {
    const char* caso;
    LineaAjuste primera;
    LineaAjuste segunda;
    bool condensa;
  };
  LineaAjuste conPatron = LineaA("A", "2");
  conPatron.PatronActual.idPatron = QStringLiteral("TALLAS");
  const Caso casos[] = {
      {"same key", LineaA("A", "2"), LineaA("A", "3"), true},
      {"another lot stays its own line", LineaA("A", "2", "0", "1", "L1"), LineaA("A", "3", "0", "1", "L2"), false},
      {"an empty lot is DEF", LineaA("A", "2", "0", "1", ""), LineaA("A", "3"), true},
      {"a blank lot is DEF", LineaA("A", "2", "0", "1", "  "), LineaA("A", "3"), true},
      {"another warehouse", LineaA("A", "2"), LineaA("A", "3", "0", "1", "DEF", "TIENDA"), false},
      {"another unit", LineaA("A", "2"), LineaA("A", "3", "0", "1", "DEF", "PRINCIPAL", "CAJA"), false},
      {"another item", LineaA("A", "2"), LineaA("B", "3"), false},
      {"codes compare exactly", LineaA("A", "2"), LineaA("a", "3"), false},
      {"another pattern", LineaA("A", "2"), conPatron, false},
      {"book and cost are not compared", LineaA("A", "2", "5", "7"), LineaA("A", "3", "9", "1"), true},
  };
  // A merge raises a notice, which this object records; it must be alive before the first Agregar
  // that may merge.
  MensajesGuionados mensajes;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonAjuste r;
    bool condensar = true;
    ASSERT_EQ(r.Agregar(c.primera, condensar), 1);
    // The very first line is never a merge.
    EXPECT_FALSE(condensar);
    // The first Agregar left the flag false, and passing it on unchanged would forbid the merge
    // under test.
    condensar = true;
    const qint32 id = r.Agregar(c.segunda, condensar);
    EXPECT_EQ(condensar, c.condensa);
    // A merge returns the number of the receiving line and an append the number of the new one,
    // both counted from 1.
    EXPECT_EQ(id, c.condensa ? 1 : 2);
    EXPECT_EQ(r.Renglones(), c.condensa ? 1 : 2);
    EXPECT_EQ(r.Linea(1).CantidadActual, c.condensa ? MA("5") : MA("2"));
  }
}

TEST(ColeccionAjuste, ElMismoArticuloEnDosLotesDejaCadaLoteConLoSuyo) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  bool condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("A", "4", "1", "1", "L1"), condensar), 1);
  condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("A", "6", "2", "1", "L2"), condensar), 2);
  condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("A", "1", "0", "1", "L1"), condensar), 1);
  EXPECT_TRUE(condensar);
  EXPECT_EQ(r.Linea(1).CantidadActual, MA("5"));
  EXPECT_EQ(r.Linea(1).ItemCapaCodigo, QStringLiteral("L1"));
  EXPECT_EQ(r.Linea(2).CantidadActual, MA("6"));
  EXPECT_EQ(r.Linea(2).ItemCapaCodigo, QStringLiteral("L2"));
  // The arguments go in the order warehouse, item, unit, lot, pattern; an empty pattern finds a
  // line that has none.
  EXPECT_EQ(r.BuscarRenglon(QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
                            QStringLiteral("L2"), QString()),
            2);
}

// Only the counted quantity and the counted cells add up in a merge. Book quantity, cost,
// description and confirmation stay those of the line already there, so the second line carries
// different values for each to show that they are dropped.
TEST(ColeccionAjuste, UnaLineaCondensadaSumaLoContadoYConservaLoDemas) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  bool condensar = true;
  LineaAjuste primera = LineaA("A", "2.5", "10", "3");
  primera.PatronActual.idPatron = QStringLiteral("TALLAS");
  primera.PatronActual.celda(1) = 2;
  primera.PatronActual.celda(2) = 1;
  primera.PatronAnterior.celda(1) = 4;
  primera.PatronAnterior.celda(2) = 6;
  ASSERT_EQ(r.Agregar(primera, condensar), 1);
  LineaAjuste segunda = LineaA("A", "4", "99", "100");
  segunda.Descripcion = QStringLiteral("OTRA");
  // An unconfirmed line joining a confirmed one does not take its confirmation away.
  segunda.Valido = false;
  segunda.PatronActual.idPatron = QStringLiteral("TALLAS");
  segunda.PatronActual.celda(1) = 3;
  segunda.PatronActual.celda(36) = 1;
  condensar = true;
  ASSERT_EQ(r.Agregar(segunda, condensar), 1);
  const LineaAjuste& l = r.Linea(1);
  // 2.5 + 4 = 6.5 counted against the first line's 10 gives a difference of -3.5, and -3.5 at the
  // first line's cost of 3 gives -10.5. The second line's 99 and 100 appear nowhere.
  EXPECT_EQ(l.CantidadActual, MA("6.5"));
  EXPECT_EQ(l.CantidadAnterior, MA("10"));
  EXPECT_EQ(l.CostoUnitario, MA("3"));
  EXPECT_EQ(l.Diferencia, MA("-3.5"));
  EXPECT_EQ(l.CostoTotal, MA("-10.5"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("ARTÍCULO A"));
  EXPECT_TRUE(l.Valido);
  // Cells add one by one: 2 + 3 = 5 in cell 1, while cells 2 and 36, each filled by just one of
  // the lines, keep their 1.
  EXPECT_EQ(l.PatronActual.celda(1), 5);
  EXPECT_EQ(l.PatronActual.celda(2), 1);
  EXPECT_EQ(l.PatronActual.celda(36), 1);
  EXPECT_EQ(l.PatronActual.Cantidad, 6);  // 6.5 to even
  // Counted less book, cell by cell: 5 - 4 = 1, 1 - 6 = -5 and 1 - 0 = 1.
  EXPECT_EQ(l.PatronDiferencia.celda(1), 1);
  EXPECT_EQ(l.PatronDiferencia.celda(2), -5);
  EXPECT_EQ(l.PatronDiferencia.celda(36), 1);
  // This equals the sum of the cells, 1 - 5 + 1 = -3, and not the line's -3.5 rounded to even,
  // which would be -4.
  EXPECT_EQ(l.PatronDiferencia.Cantidad, -3);
  // The test names a pattern on the counted side alone, and the difference still carries it.
  EXPECT_EQ(l.PatronDiferencia.idPatron, QStringLiteral("TALLAS"));
  // The user is told once, naming the line merged into.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // The notice shows the description of the stored line, not the OTRA of the incoming one.
  EXPECT_EQ(S(mensajes.ultima().texto),
            "Se está a punto de agregar un artículo repetido, la información se sumará a la del renglón ya "
            "ingresado.\r\n\r\nA\r\nARTÍCULO A");
}

// With the flag false even identical lines are appended, so a collection can hold duplicates. A
// later merge goes to the lowest-numbered match.
TEST(ColeccionAjuste, SinCondensarSiempreAgregaYSinAvisoNoPregunta) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  bool condensar = false;
  EXPECT_EQ(r.Agregar(LineaA("A", "1"), condensar), 1);
  condensar = false;
  EXPECT_EQ(r.Agregar(LineaA("A", "1"), condensar), 2);
  EXPECT_FALSE(condensar);
  // Silences the notice alone; merging goes on as before.
  r.AvisarCondensado = false;
  condensar = true;
  // The first of the equal lines receives it.
  EXPECT_EQ(r.Agregar(LineaA("A", "1"), condensar), 1);
  EXPECT_TRUE(condensar);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // After the first is removed, the next equal line receives merges.
  ASSERT_TRUE(r.EliminarItem(1));
  condensar = true;
  EXPECT_EQ(r.Agregar(LineaA("A", "1"), condensar), 1);
  EXPECT_EQ(r.Linea(1).CantidadActual, MA("2"));
}

// Quantities such as 0.5 or 0.0001 must reach the totals without rounding on the way, so expected
// values are written as text and compared exactly.
TEST(ColeccionAjuste, LosTotalesSonExactosEnCantidadesFraccionarias) {
  struct Caso {
    const char* caso;
    std::vector<LineaAjuste> lineas;
    // Counted, book and difference quantities first, then the cost of each in the same order, as
    // TotalCantidades takes them.
    const char *fisica, *inventario, *diferencia, *cFisica, *cInventario, *cDiferencia;
  };
  // In the case with halves on the books, the quantity difference is 3 - 3 = 0 but its cost is
  // not: 1 x 1.5 + 2 x 1 = 3.5 counted, less 0.5 x 1.5 + 2.5 x 1 = 3.25 on the books, leaves 0.25.
  const Caso casos[] = {
      {"no lines", {}, "0", "0", "0", "0", "0", "0"},
      {"0.5 + 0.5 = 1", {LineaA("A", "0.5", "0", "2"), LineaA("B", "0.5", "0", "2")}, "1", "0", "1", "2", "0", "2"},
      {"halves on the books too",
       {LineaA("A", "1", "0.5", "1.5"), LineaA("B", "2", "2.5", "1")},
       "3", "3", "0", "3.5", "3.25", "0.25"},
      {"a shortage", {LineaA("A", "3", "5", "4")}, "3", "5", "-2", "12", "20", "-8"},
      {"four decimals kept", {LineaA("A", "0.0001", "0", "1"), LineaA("B", "0.0001", "0", "1")}, "0.0002", "0",
       "0.0002", "0.0002", "0", "0.0002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonAjuste r;
    for (const LineaAjuste& l : c.lineas) {
      bool condensar = false;
      ASSERT_GT(r.Agregar(l, condensar), 0);
    }
    // Starting from 7 shows that each total is overwritten, even when there are no lines and the
    // answer is zero.
    Monto f(7), i(7), d(7), cf(7), ci(7), cd(7);
    ASSERT_TRUE(r.TotalCantidades(f, i, d, cf, ci, cd));
    EXPECT_EQ(f, MA(c.fisica));
    EXPECT_EQ(i, MA(c.inventario));
    EXPECT_EQ(d, MA(c.diferencia));
    EXPECT_EQ(cf, MA(c.cFisica));
    EXPECT_EQ(ci, MA(c.cInventario));
    EXPECT_EQ(cd, MA(c.cDiferencia));
  }
}

// Whatever the caller puts in the difference and total cost is replaced: 7.25 - 10 = -2.75, and
// -2.75 x 2 = -5.5, in place of the two 999.
TEST(ColeccionAjuste, DiferenciaYCostoSeDerivanSiempreDeLaLinea) {
  LineaAjuste l = LineaA("A", "7.25", "10", "2");
  l.Diferencia = MA("999");
  l.CostoTotal = MA("999");
  clsRenglonAjuste r;
  bool condensar = false;
  ASSERT_EQ(r.Agregar(l, condensar), 1);
  EXPECT_EQ(r.Linea(1).Diferencia, MA("-2.75"));
  // The cost of the difference, not of the counted quantity.
  EXPECT_EQ(r.Linea(1).CostoTotal, MA("-5.5"));
  // Without a pattern no cell survives from the caller.
  l.PatronActual.celda(3) = 8;
  // Editar applies the same normalising as Agregar: the line names no pattern, so the 8 in cell 3
  // is cleared.
  ASSERT_TRUE(r.Editar(1, l));
  EXPECT_EQ(r.Linea(1).PatronActual.celda(3), 0);
}

// Agregar answers 0 when it refuses a line, which cannot be mistaken for a line number because
// those start at 1. The collection must then be exactly as before, with the reason in Motivo.
TEST(ColeccionAjuste, UnaCantidadFueraDeRangoNoCambiaNada) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  bool condensar = true;
  ASSERT_EQ(r.Agregar(LineaA("A", "1"), condensar), 1);
  LineaAjuste enorme = LineaA("A", "1");
  enorme.CantidadActual = Monto::maximo();
  condensar = true;
  EXPECT_EQ(r.Agregar(enorme, condensar), 0);
  EXPECT_FALSE(r.Motivo().isEmpty());
  EXPECT_EQ(r.Renglones(), 1);
  EXPECT_EQ(r.Linea(1).CantidadActual, MA("1"));
  LineaAjuste caro = LineaA("B", "2", "0", "1");
  // Here the quantities are small and nothing merges; it is the derived cost, 2 times the largest
  // amount, that overflows.
  caro.CostoUnitario = Monto::maximo();
  condensar = false;
  EXPECT_EQ(r.Agregar(caro, condensar), 0);
  EXPECT_EQ(r.Renglones(), 1);
}

// Numbers are positions, not lasting identities: after a removal the later lines move down by one,
// so a number held from before may point at another line.
TEST(ColeccionAjuste, EliminarMueveLasLineasSiguientes) {
  struct Caso {
    const char* caso;
    qint32 lineas;
    qint32 eliminar;
    bool resultado;
    std::vector<const char*> quedan;
  };
  const Caso casos[] = {
      {"empty collection", 0, 1, true, {}},
      {"the only line", 1, 1, true, {}},
      {"the first of three", 3, 1, true, {"B", "C"}},
      {"the middle one", 3, 2, true, {"A", "C"}},
      {"the last one", 3, 3, true, {"A", "B"}},
      {"below one", 3, 0, false, {"A", "B", "C"}},
      {"past the last", 3, 4, false, {"A", "B", "C"}},
  };
  const char* items[] = {"A", "B", "C"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    clsRenglonAjuste r;
    for (qint32 n = 0; n < c.lineas; ++n) {
      bool condensar = false;
      r.Agregar(LineaA(items[n], "1"), condensar);
    }
    EXPECT_EQ(r.EliminarItem(c.eliminar), c.resultado);
    // Stops the case on a wrong count, before the loop below asks for lines that may not exist.
    ASSERT_EQ(r.Renglones(), static_cast<qint32>(c.quedan.size()));
    for (size_t n = 0; n < c.quedan.size(); ++n)
      EXPECT_EQ(r.Linea(static_cast<qint32>(n + 1)).idItem, QString::fromLatin1(c.quedan[n]));
  }
  clsRenglonAjuste r;
  bool condensar = true;
  r.Agregar(LineaA("A", "1"), condensar);
  r.EliminarItem(1);
  condensar = true;
  // Once emptied, the collection numbers from 1 again and takes an equal line as new.
  EXPECT_EQ(r.Agregar(LineaA("A", "1"), condensar), 1);
}

// The output line is not fully overwritten. When the stored line has no pattern, the caller's
// pattern and cells stay, so a caller reusing one variable for several lines must clear them
// itself.
TEST(ColeccionAjuste, DevolverUnaLineaSinPatronDejaLasCeldasDelLlamador) {
  clsRenglonAjuste r;
  bool condensar = false;
  r.Agregar(LineaA("A", "3", "1"), condensar);
  LineaAjuste l;
  l.PatronActual.idPatron = QStringLiteral("MIO");
  l.PatronActual.celda(5) = 9;
  ASSERT_TRUE(r.DevolverLineaAjuste(1, l));
  EXPECT_EQ(l.idItem, QStringLiteral("A"));
  EXPECT_EQ(l.CantidadActual, MA("3"));
  EXPECT_EQ(l.PatronActual.idPatron, QStringLiteral("MIO"));
  EXPECT_EQ(l.PatronActual.celda(5), 9);
  // With one line stored, 2 lies past the end and 0 before the start; both return false.
  EXPECT_FALSE(r.DevolverLineaAjuste(2, l));
  EXPECT_FALSE(r.DevolverLineaAjuste(0, l));
}

// An empty collection passes. Otherwise the check stops at the first unconfirmed line, leaves its
// number in ErrorRenglonCantidad and shows one message.
TEST(ColeccionAjuste, TodosLosDatosIngresadosNombraLaPrimeraLineaSinConfirmar) {
  MensajesGuionados mensajes;
  clsRenglonAjuste r;
  EXPECT_TRUE(r.TodosLosDatosIngresados());
  bool condensar = false;
  r.Agregar(LineaA("A", "1"), condensar);
  LineaAjuste b = LineaA("B", "1");
  b.Valido = false;
  condensar = false;
  r.Agregar(b, condensar);
  condensar = false;
  r.Agregar(b, condensar);
  EXPECT_FALSE(r.TodosLosDatosIngresados());
  EXPECT_EQ(r.ErrorRenglonCantidad, 2);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(S(mensajes.ultima().texto),
            "No ha ajustado la cantidad en todos los renglones\n\nCodigo: B\nDescripción: ARTÍCULO B \nRenglón: 2");
  EXPECT_EQ(mensajes.ultima().titulo, QCoreApplication::applicationName());
}

// In the rows for posting, CantidadActual becomes CantidadFisica and CantidadAnterior becomes
// CantidadInventario. Two lots of one item stay two rows.
TEST(ColeccionAjuste, ElPosteoRecibeCadaLineaConSuLote) {
  clsRenglonAjuste r;
  bool condensar = false;
  r.Agregar(LineaA("A", "4", "1", "2", ""), condensar);
  condensar = false;
  r.Agregar(LineaA("A", "6", "2", "3", "L2"), condensar);
  const RenglonesConteo p = r.RenglonesParaPosteo();
  ASSERT_EQ(p.Renglones(), 2);
  // Lista counts from 0, unlike Linea; the lot that was given empty already arrives as DEF.
  EXPECT_EQ(p.Lista()[0].ItemCapaCodigo, QStringLiteral("DEF"));
  EXPECT_EQ(p.Lista()[1].ItemCapaCodigo, QStringLiteral("L2"));
  EXPECT_EQ(p.Lista()[1].CantidadFisica, MA("6"));
  EXPECT_EQ(p.Lista()[1].CantidadInventario, MA("2"));
  EXPECT_EQ(p.Lista()[1].CostoUnitario, MA("3"));
}

// A caller reads these cells by position, so their order is a contract: item, description, unit
// cost, warehouse, unit, lot, counted, book, difference and cost of the difference.
TEST(ColeccionAjuste, LasCeldasDelReporteVanEnSuOrden) {
  clsRenglonAjuste r;
  bool condensar = false;
  r.Agregar(LineaA("A", "4", "1.5", "2", ""), condensar);
  const QStringList c = r.CeldasReporte(1);
  ASSERT_EQ(c.size(), 10);
  EXPECT_EQ(c[0], QStringLiteral("A"));
  EXPECT_EQ(c[1], QStringLiteral("ARTÍCULO A"));
  // Amounts are formatted in the local style, so the expected text is built with the same call
  // instead of being written out.
  EXPECT_EQ(c[2], MA("2").aTextoLocal());
  EXPECT_EQ(c[3], QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(c[4], QStringLiteral("UND"));
  EXPECT_EQ(c[5], QStringLiteral("DEF"));
  EXPECT_EQ(c[6], MA("4").aTextoLocal());
  EXPECT_EQ(c[7], MA("1.5").aTextoLocal());
  EXPECT_EQ(c[8], MA("2.5").aTextoLocal());
  // (4 - 1.5) x 2 = 5.
  EXPECT_EQ(c[9], MA("5").aTextoLocal());
  // A number outside the lines gives an empty list, so check the size before indexing.
  EXPECT_TRUE(r.CeldasReporte(0).isEmpty());
  EXPECT_TRUE(r.CeldasReporte(2).isEmpty());
  // A line of nothing shows its zeros.
  r.Agregar(LineaA("B", "0", "0", "0"), condensar);
  EXPECT_EQ(r.CeldasReporte(2)[9], Monto().aTextoLocal());
  EXPECT_FALSE(r.CeldasReporte(2)[9].isEmpty());
}

}  // namespace
