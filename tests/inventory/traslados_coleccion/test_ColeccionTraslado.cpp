// The transfer line collection in memory: the stock check when a line is
// added or edited, removal and the renumbering of the later lines and their
// serial lines, what an edit keeps and loses, and the hand-over to the
// posting.
#include <gtest/gtest.h>

#include <vector>

#include "LineasDePrueba.h"
#include "mercancia/SerialesMercancia.h"
#include "traslados/clsTrasladoMercancia.h"

namespace {

// Plain std::string makes gtest print readable text when a comparison fails.
std::string S(const QString& t) { return t.toStdString(); }

// Every case fills a fresh collection with earlier lines and then adds one more. The check adds up
// the lines that share item, lot, unit and source; the target is left out of the grouping. With 3
// in stock and 2 already taken, 1 more makes exactly 3 and enters, while 1.0001 makes 3.0001 and
// is refused.
TEST(ColeccionTraslado, LaExistenciaSeComparaExactaYSumaLosRenglonesDelMismoArticuloLoteUnidadYOrigen) {
  struct Caso {
    const char* caso;
    std::vector<LineaTraslado> antes;  // added unchecked first
    // Linea takes item, quantity and stock, then source, target, lot and unit. When left out,
    // these last four stand for DEF, TIENDA, DEF and UND, so a case spells out just the part it
    // varies.
    LineaTraslado nueva;
    bool verificar;
    bool entra;
  };
  // In the last case the earlier lines already add up to 1,800,000,000,000,000. Such a sum must
  // end in a refusal, not wrap round to a small figure that seems to fit the stock.
  const Caso casos[] = {
      {"equal to the stock", {}, Linea("A", "3.5", "3.5"), true, true},
      {"one ten-thousandth over", {}, Linea("A", "3.5001", "3.5"), true, false},
      {"3.5 in stock does not let 4 pass", {}, Linea("A", "4", "3.5"), true, false},
      {"unchecked, no stock at all", {}, Linea("A", "100", "0"), false, true},
      {"two lines over the stock", {Linea("A", "2", "3")}, Linea("A", "1.0001", "3"), true, false},
      {"two lines exactly the stock", {Linea("A", "2", "3")}, Linea("A", "1", "3"), true, true},
      {"codes without regard to case", {Linea("a", "2", "3", "def", "TIENDA", "def", "und")}, Linea("A", "2", "3"),
       true, false},
      {"an empty lot is DEF", {Linea("A", "2", "3", "DEF", "TIENDA", "")}, Linea("A", "2", "3"), true, false},
      {"another target still leaves the same source", {Linea("A", "2", "3", "DEF", "OTRO")}, Linea("A", "2", "3"),
       true, false},
      {"another lot", {Linea("A", "2", "3", "DEF", "TIENDA", "L2")}, Linea("A", "2", "3"), true, true},
      {"another unit", {Linea("A", "2", "3", "DEF", "TIENDA", "DEF", "CAJA")}, Linea("A", "2", "3"), true, true},
      {"another source", {Linea("A", "2", "3", "ALMACEN")}, Linea("A", "2", "3"), true, true},
      {"another item", {Linea("B", "2", "3")}, Linea("A", "2", "3"), true, true},
      {"unchecked over earlier lines", {Linea("A", "3", "3")}, Linea("A", "3", "3"), false, true},
      {"a sum past the amounts' range", {Linea("A", "900000000000000", "0"), Linea("A", "900000000000000", "0")},
       Linea("A", "1", "900000000000000"), true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    clsTrasladoMercancia t;
    bool borrar = false;
    // The false turns the stock check off, so the earlier lines get in even where they exceed
    // their own stock.
    for (const LineaTraslado& l : c.antes) ASSERT_GT(t.Agregar(l, borrar, false), 0);
    const qint32 n = t.Agregar(c.nueva, borrar, c.verificar);
    if (c.entra) {
      // Agregar returns the number of the new line, counted from 1, so it equals the new size of
      // the collection.
      EXPECT_EQ(n, static_cast<qint32>(c.antes.size() + 1));
      EXPECT_FALSE(borrar);
      EXPECT_TRUE(t.Motivo().isEmpty()) << S(t.Motivo());
      EXPECT_EQ(t.Linea(n).Cant, c.nueva.Cant);
    } else {
      // A refusal shows in four ways together: number 0, the flag raised, a reason to display, and
      // a collection that has not grown.
      EXPECT_EQ(n, 0);
      EXPECT_TRUE(borrar);
      EXPECT_FALSE(t.Motivo().isEmpty());
      EXPECT_EQ(t.Renglones(), static_cast<qint32>(c.antes.size()));
    }
    // The total must also survive the case whose stored lines add up past the range of the
    // amounts.
    EXPECT_NO_THROW(t.TotalPiezas());
  }
}

// The expected text is built with aTextoLocal, the amounts' own local formatting, so no decimal
// separator is fixed in the test.
TEST(ColeccionTraslado, ElRechazoDiceCantidadDepositoYExistencia) {
  clsTrasladoMercancia t;
  bool borrar = false;
  // With the third argument left out the stock is checked, so 4 against 3.5 is refused.
  ASSERT_EQ(t.Agregar(Linea("A", "4", "3.5"), borrar), 0);
  EXPECT_EQ(S(t.Motivo()), S(QStringLiteral("La cantidad a trasladar (") + M("4").aTextoLocal() +
                             QStringLiteral(") es mayor que la existencia del depósito DEF (") +
                             M("3.5").aTextoLocal() + QStringLiteral(")")));
  EXPECT_EQ(S(clsTrasladoMercancia::TituloNoAgregar()), "No se puede agregar renglón");
  // With earlier lines the text gives the whole and the part they take.
  ASSERT_GT(t.Agregar(Linea("A", "2", "3.5"), borrar), 0);
  // The refused 4 left nothing behind, so the first 2 fitted. This second 2 brings the whole to 4,
  // over 3.5, and the reason names both the 4 and the 2 already taken.
  ASSERT_EQ(t.Agregar(Linea("A", "2", "3.5"), borrar), 0);
  EXPECT_NE(t.Motivo().indexOf(M("4").aTextoLocal() + QStringLiteral(", con ") + M("2").aTextoLocal()), -1)
      << S(t.Motivo());
}

// Editar must leave the line's old quantity out of the sum. Counting it would make 2 + 4 + 1 = 7
// and refuse an edit that really needs 5 of 5.
TEST(ColeccionTraslado, EditarNoCuentaElPropioRenglonYUnRechazoDejaElRenglon) {
  clsTrasladoMercancia t;
  bool borrar = false;
  ASSERT_EQ(t.Agregar(Linea("A", "2", "5"), borrar), 1);
  ASSERT_EQ(t.Agregar(Linea("A", "1", "5"), borrar), 2);
  // Line 1 may grow to what line 2 leaves: 4 + 1 = 5.
  EXPECT_TRUE(t.Editar(1, Linea("A", "4", "5"))) << S(t.Motivo());
  EXPECT_EQ(t.Linea(1).Cant, M("4"));
  // 4.0001 + 1 is over.
  EXPECT_FALSE(t.Editar(1, Linea("A", "4.0001", "5")));
  EXPECT_FALSE(t.Motivo().isEmpty());
  EXPECT_EQ(t.Linea(1).Cant, M("4"));
  // With the check off the same line may go to 9, although the stock is 5.
  EXPECT_TRUE(t.Editar(1, Linea("A", "9", "5"), false));
  EXPECT_EQ(t.Linea(1).Cant, M("9"));
  // Lines run from 1 to 2 here, so both 3 and 0 are refused.
  EXPECT_FALSE(t.Editar(3, Linea("A", "1", "5")));
  EXPECT_FALSE(t.Editar(0, Linea("A", "1", "5")));
}

TEST(ColeccionTraslado, UnRenglonEditadoPierdeLoQueElPosteoLeyo) {
  clsTrasladoMercancia t;
  bool borrar = false;
  ASSERT_EQ(t.Agregar(Linea("A", "2", "5"), borrar), 1);
  // The lines are handed back just as they came out, which stands in for a posting that succeeded.
  std::vector<RenglonTraslado> posteados = t.RenglonesParaPosteo();
  ASSERT_TRUE(t.AdoptarPosteo(posteados));
  // What the posting read is only in the collection until the line is
  // written again: a line given read-backs as values does not keep them.
  LineaTraslado l = Linea("A", "3", "5");
  // These four fields belong to the posting. Values supplied by the caller must be dropped, or a
  // line not yet posted would show balances and a movement number.
  l.CantDeposito = M("7");
  l.TieneSaldoExistencia = true;
  l.SaldoExistencia = M("7");
  l.idMovimientoInventario = 12;
  ASSERT_TRUE(t.Editar(1, l));
  EXPECT_EQ(t.Linea(1).CantDeposito, Monto());
  EXPECT_FALSE(t.Linea(1).TieneSaldoExistencia);
  EXPECT_EQ(t.Linea(1).SaldoExistencia, Monto());
  EXPECT_EQ(t.Linea(1).idMovimientoInventario, 0);
  // Agregar drops them in the same way as Editar. The check is off because 3 + 3 would pass the
  // stock of 5.
  ASSERT_EQ(t.Agregar(l, borrar, false), 2);
  EXPECT_EQ(t.Linea(2).CantDeposito, Monto());
  EXPECT_FALSE(t.Linea(2).TieneSaldoExistencia);
}

TEST(ColeccionTraslado, QuitarUnRenglonSubeLosSiguientesConSusSeriales) {
  struct Caso {
    int quitar;
    std::vector<const char*> quedan;
  };
  // The cases remove the first line, one in the middle and the last, where nothing has to move up.
  const Caso casos[] = {{1, {"B", "C", "D"}}, {2, {"A", "C", "D"}}, {4, {"A", "B", "C"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quitar);
    clsTrasladoMercancia t;
    bool borrar = false;
    // The quantity is 1 because a serial passed to Agregar is kept just for a single unit. Each
    // serial carries its item's name, so a serial line left with the wrong item shows up.
    for (const char* item : {"A", "B", "C", "D"}) {
      LineaTraslado l = Linea(item, "1", "9");
      l.RequiereSerial = true;
      ASSERT_GT(t.Agregar(l, borrar, true, QStringLiteral("SN-") + QString::fromLatin1(item)), 0);
    }
    ASSERT_TRUE(t.EliminarItem(c.quitar));
    ASSERT_EQ(t.Renglones(), 3);
    for (int n = 1; n <= 3; ++n) {
      // Line numbers start at 1 and the vector at 0, hence the n - 1.
      const QString item = QString::fromLatin1(c.quedan[static_cast<size_t>(n - 1)]);
      EXPECT_EQ(S(t.Linea(n).idItem), S(item));
      // Serial line n goes with line n.
      const SerialesMercancia::Renglon* s = t.Seriales().RenglonSerial(n);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(S(s->idItem), S(item));
      EXPECT_EQ(S(s->Seriales.value(0)), S(QStringLiteral("SN-") + item));
    }
    // The old last serial line must be gone; if it stayed, a fourth line added later would meet
    // serials that are not its own.
    EXPECT_EQ(t.Seriales().RenglonSerial(4), nullptr);
    // The list key is made from the line number alone, so a line that moves up also changes its
    // key.
    EXPECT_EQ(S(clsTrasladoMercancia::ClaveLista(2)), "_2");
  }
}

TEST(ColeccionTraslado, QuitarEnLosBordes) {
  clsTrasladoMercancia t;
  bool borrar = false;
  EXPECT_TRUE(t.EliminarItem(1));
  ASSERT_EQ(t.Agregar(Linea("A", "1", "9"), borrar), 1);
  EXPECT_FALSE(t.EliminarItem(0));
  EXPECT_FALSE(t.EliminarItem(2));
  EXPECT_EQ(t.Renglones(), 1);
  EXPECT_TRUE(t.EliminarItem(1));
  EXPECT_EQ(t.Renglones(), 0);
  // Once emptied, the numbering starts again at 1.
  EXPECT_EQ(t.Agregar(Linea("B", "1", "9"), borrar), 1);
}

TEST(ColeccionTraslado, ElSerialLlegaSoloConUnaUnidadYUnaCantidadConSerialesEsEntera) {
  struct Caso {
    const char* cant;
    bool entra;
    qint32 unidades;
    bool conSerial;
  };
  // One unit takes the serial given. Two units get a serial line for 2 with no serial in it, since
  // one serial cannot say which unit it names. 1.5 is refused although 9 are in stock.
  const Caso casos[] = {{"1", true, 1, true}, {"2", true, 2, false}, {"1.5", false, 0, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cant);
    clsTrasladoMercancia t;
    bool borrar = false;
    LineaTraslado l = Linea("S", c.cant, "9");
    l.RequiereSerial = true;
    const qint32 n = t.Agregar(l, borrar, true, QStringLiteral("X1"));
    ASSERT_EQ(n > 0, c.entra) << S(t.Motivo());
    if (!c.entra) continue;
    const SerialesMercancia::Renglon* s = t.Seriales().RenglonSerial(n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Cantidad, c.unidades);
    EXPECT_EQ(S(s->idDeposito), "DEF");
    EXPECT_EQ(s->Seriales.size(), c.conSerial ? 1 : 0);
  }
  // Unchecked too: half a serialised unit cannot move.
  clsTrasladoMercancia t;
  bool borrar = false;
  LineaTraslado l = Linea("S", "1.5", "0");
  l.RequiereSerial = true;
  // The whole-unit rule does not depend on the stock check: it refuses 1.5 with the check off, and
  // the flag is raised as for missing stock.
  EXPECT_EQ(t.Agregar(l, borrar, false), 0);
  EXPECT_TRUE(borrar);
  l.Cant = M("1");
  ASSERT_EQ(t.Agregar(l, borrar, false), 1);
  l.Cant = M("0.5");
  // Editar applies the same rule, and the refused 0.5 leaves the stored 1 in place.
  EXPECT_FALSE(t.Editar(1, l, false));
  EXPECT_EQ(t.Linea(1).Cant, M("1"));
}

TEST(ColeccionTraslado, EditarSigueLaMarcaDeSerialesDelPropioRenglon) {
  clsTrasladoMercancia t;
  bool borrar = false;
  LineaTraslado s = Linea("S", "1", "9");
  s.RequiereSerial = true;
  ASSERT_EQ(t.Agregar(s, borrar, true, QStringLiteral("X1")), 1);
  ASSERT_EQ(t.Agregar(Linea("A", "1", "9"), borrar), 2);
  // Line 2 stays without serials whatever line 1 is.
  ASSERT_TRUE(t.Editar(2, Linea("A", "2", "9")));
  EXPECT_FALSE(t.Seriales().TieneRenglon(2));
  // Going from 1 to 3 units raises the count of the serial line and keeps the serial X1 already
  // entered.
  s.Cant = M("3");
  ASSERT_TRUE(t.Editar(1, s));
  ASSERT_TRUE(t.Seriales().TieneRenglon(1));
  EXPECT_EQ(t.Seriales().RenglonSerial(1)->Cantidad, 3);
  EXPECT_EQ(t.Seriales().RenglonSerial(1)->Seriales.value(0), QStringLiteral("X1"));
  // The line now holds an item without serials, so its serial line has to go too.
  ASSERT_TRUE(t.Editar(1, Linea("A", "1", "9")));
  EXPECT_FALSE(t.Seriales().TieneRenglon(1));
}

TEST(ColeccionTraslado, CantidadTotalYLecturaDeRenglones) {
  clsTrasladoMercancia t;
  bool borrar = false;
  EXPECT_EQ(t.TotalPiezas(), Monto());
  ASSERT_GT(t.Agregar(Linea("A", "2.5", "9"), borrar), 0);
  ASSERT_GT(t.Agregar(Linea("B", "3.5", "9"), borrar), 0);
  ASSERT_GT(t.Agregar(Linea("C", "0.0001", "9"), borrar), 0);
  struct {
    qint32 renglon, cantidad;
  } casos[] = {{0, 0}, {1, 2}, {2, 4}, {3, 0}, {4, 0}};
  for (const auto& c : casos) EXPECT_EQ(t.Cantidad(c.renglon), c.cantidad) << c.renglon;
  EXPECT_EQ(t.TotalPiezas(), M("6.0001"));
  LineaTraslado l;
  EXPECT_FALSE(t.DevolverLineaTraslado(4, l));
  ASSERT_TRUE(t.DevolverLineaTraslado(2, l));
  EXPECT_EQ(S(l.idItem), "B");
  // The search takes item, unit, lot, source and target, ignores case and reads an empty lot as
  // DEF. The target counts here, unlike in the stock check, so the next search, for OTRO, finds
  // nothing and gives 0.
  EXPECT_EQ(t.BuscarRenglon(QStringLiteral("b"), QStringLiteral("und"), QString(), QStringLiteral("def"),
                            QStringLiteral("tienda")),
            2);
  EXPECT_EQ(t.BuscarRenglon(QStringLiteral("B"), QStringLiteral("UND"), QString(), QStringLiteral("DEF"),
                            QStringLiteral("OTRO")),
            0);
  const QStringList celdas = t.CeldasReporte(1);
  ASSERT_EQ(celdas.size(), 7);
  EXPECT_EQ(S(celdas.join(QLatin1Char('|'))),
            S(QStringLiteral("A|ITEM A|DEF|UND|") + M("2.5").aTextoLocal() + QStringLiteral("|DEF|TIENDA")));
  // Limpiar must also forget the external database, or the next transfer would start with the name
  // left by this one.
  t.SetDBExterna(QStringLiteral("REMOTA"));
  t.Limpiar();
  EXPECT_EQ(t.Renglones(), 0);
  EXPECT_TRUE(t.DBExterna().isEmpty());
}

TEST(ColeccionTraslado, UnLoteVacioEsDEFYElPosteoRecibeLosRenglonesEnOrden) {
  clsTrasladoMercancia t;
  bool borrar = false;
  ASSERT_EQ(t.Agregar(Linea("A", "2", "9", "DEF", "TIENDA", ""), borrar), 1);
  ASSERT_EQ(t.Agregar(Linea("B", "1.25", "9", "ALMACEN", "DEF", "L7"), borrar), 2);
  // The empty lot becomes DEF on being added, so the posting receives the lot by name.
  EXPECT_EQ(S(t.Linea(1).ItemCapaCodigo), "DEF");
  const std::vector<RenglonTraslado> r = t.RenglonesParaPosteo();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(S(r[0].idItem), "A");
  EXPECT_EQ(S(r[0].ItemCapaCodigo), "DEF");
  EXPECT_EQ(S(r[0].idDepositoOrigen), "DEF");
  EXPECT_EQ(S(r[0].idDepositoDestino), "TIENDA");
  EXPECT_EQ(S(r[1].idItem), "B");
  EXPECT_EQ(S(r[1].ItemCapaCodigo), "L7");
  EXPECT_EQ(S(r[1].idDepositoOrigen), "ALMACEN");
  EXPECT_EQ(r[1].Cant, M("1.25"));
  // Results for one line cannot be matched to a collection of two, so they are refused.
  EXPECT_FALSE(t.AdoptarPosteo({r[0]}));
}

// The lines are added unchecked with a stock of 0, so the one thing that can stop the last of them
// is the limit itself.
TEST(ColeccionTraslado, NoPasaDelLimiteDeRenglones) {
  clsTrasladoMercancia t;
  bool borrar = false;
  for (qint32 i = 0; i < clsTrasladoMercancia::kMaximoRenglones; ++i)
    ASSERT_GT(t.Agregar(Linea("A", "1", "0"), borrar, false), 0);
  EXPECT_EQ(t.Agregar(Linea("A", "1", "0"), borrar, false), 0);
  EXPECT_FALSE(t.Motivo().isEmpty());
  EXPECT_EQ(t.Renglones(), clsTrasladoMercancia::kMaximoRenglones);
}

}  // namespace
