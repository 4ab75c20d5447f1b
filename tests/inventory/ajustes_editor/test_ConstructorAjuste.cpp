// Building an adjustment from the counts or from the negative stock, on each
// engine: the areas of one key add up exactly, each lot keeps its own line,
// another inventory's counts and stock are never read, the book quantity is
// the line's own stock row, items that cannot be adjusted are named once in
// the summary, and merging into lines already held tells nothing per line.
#include <gtest/gtest.h>

#include <vector>

#include "MensajesGuionados.h"
#include "PruebaEditorAjuste.h"
#include "ajustes/ConstructorAjuste.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"

namespace {

// GoogleTest prints a std::string as readable text when a comparison fails, so every text check
// below goes through this conversion.
std::string S(const QString& t) { return t.toStdString(); }
using O = ConstructorAjuste::Origen;

// "deposito/item/unidad/capa actual anterior diferencia costo" per line, in
// that order (the lines come in the database's order).
std::string lineas(const clsRenglonAjuste& r) {
  QStringList t;
  for (const LineaAjuste& l : r.Lineas())
    t << QStringLiteral("%1/%2/%3/%4 %5 %6 %7 %8")
             .arg(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, l.CantidadActual.toString(),
                  l.CantidadAnterior.toString(), l.Diferencia.toString(), l.CostoTotal.toString());
  // Sorting the finished texts makes the result the same on each engine whatever its row order.
  // The warehouse leads each text, so DEF lines come before TIENDA lines.
  t.sort();
  return t.join(QStringLiteral("; ")).toStdString();
}

// Needs no database, hence a plain TEST: the summary is filled in by hand and only its wording is
// checked. With nothing added and nothing refused, the origin decides which "nothing to adjust"
// sentence is given.
TEST(ResumenConstruccion, UnSoloAvisoNombraCadaRechazo) {
  ResumenConstruccionAjuste r;
  r.Leido = true;
  EXPECT_EQ(S(ConstructorAjuste::TextoResumen(O::Tomas, r)), "No hay conteos de la toma física para ajustar.");
  EXPECT_EQ(S(ConstructorAjuste::TextoResumen(O::Negativos, r)), "No hay existencias negativas para ajustar.");
  r.Agregadas = 3;
  r.Condensadas = 2;
  // A refusal list becomes one block: its reason, then the codes joined by commas on the next
  // line. Blank lines separate the blocks, and lists left empty add none.
  r.Seriales = {QStringLiteral("S1"), QStringLiteral("S2")};
  r.Compuestos = {QStringLiteral("K")};
  EXPECT_EQ(S(ConstructorAjuste::TextoResumen(O::Tomas, r)),
            "Renglones agregados: 3\n\nRenglones sumados a uno existente: 2\n\n"
            "No se pueden procesar artículos que requieren seriales.\nS1, S2\n\n"
            "Este Item es un compuesto o representa un servicio. No se puede incluir en la operación de ajuste.\nK");
  // Leido is not set here, so Motivo alone is the text. A failed read must not be told as an
  // absence of counts.
  ResumenConstruccionAjuste fallo;
  fallo.Motivo = QStringLiteral("No se pudieron leer los renglones: x");
  EXPECT_EQ(S(ConstructorAjuste::TextoResumen(O::Tomas, fallo)), "No se pudieron leer los renglones: x");
}

class ConstructorAjusteTest : public PruebaEditorAjuste {};

// For A in lot DEF, 3 + 4 = 7 against a book quantity of 5 gives 2, which at 2.5 costs 5. Lot L1
// has its own stock and cost: 1.5 - 2 = -0.5, at 3 costs -1.5. Keys with no stock row, such as A
// in TIENDA, take a book quantity of 0.
TEST_P(ConstructorAjusteTest, LasAreasDeUnaClaveSeSumanYCadaLoteTieneSuRenglon) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("2"), QStringLiteral("L1"));
  existencia(QStringLiteral("INV2"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("50"));
  conteo("DEF", "P1", "DEF", "A", "3");
  conteo("DEF", "P2", "DEF", "A", "4");
  conteo("DEF", "P1", "DEF", "A", "1.5", "L1");
  conteo("DEF", "P1", "TIENDA", "A", "1");
  conteo("DEF", "P1", "DEF", "B", "0.5");
  conteo("DEF", "P3", "DEF", "B", "0.5");
  // Another inventory's counts are never summed into this one.
  conteo("INV2", "P1", "DEF", "A", "9");
  conteo("INV2", "P1", "DEF", "B", "9");

  clsRenglonAjuste r;
  ResumenConstruccionAjuste res;
  ConstructorAjuste c(db_, QStringLiteral("DEF"));
  ASSERT_TRUE(c.Construir(O::Tomas, r, res)) << S(res.Motivo);
  EXPECT_EQ(lineas(r),
            "DEF/A/UND/DEF 7 5 2 5; DEF/A/UND/L1 1.5 2 -0.5 -1.5; DEF/B/UND/DEF 1 0 1 4; "
            "TIENDA/A/UND/DEF 1 0 1 2.5");
  // Six counts of DEF end as four lines. Adding up the areas of one key is not a merge, so
  // Condensadas stays at 0; it counts only keys that were already in the collection.
  EXPECT_EQ(res.Agregadas, 4);
  EXPECT_EQ(res.Condensadas, 0);
  EXPECT_EQ(res.Omitidas(), 0);
  for (const LineaAjuste& l : r.Lineas()) EXPECT_TRUE(l.Valido) << S(l.idItem);
  // Which line comes first depends on the engine, so the description is compared with that same
  // line's item and not with a fixed code.
  EXPECT_EQ(S(r.Linea(1).Descripcion), S(QStringLiteral("ITEM ") + r.Linea(1).idItem));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A key counted in one, two or more areas: every count added exactly,
// whatever way the engine hands them over.
TEST_P(ConstructorAjusteTest, LaSumaDeLasAreasEsExactaConCualquierNumeroDeAreas) {
  struct Caso {
    const char* item;
    std::vector<const char*> cantidades;
    const char* suma;
  };
  // Sums that binary floating point would miss: 0.1 + 0.2 + 0.3 must read 0.6, not
  // 0.6000000000000001. D mixes a large amount with fourth decimals, and E has an area counted as
  // 0 that must not disturb the total.
  const std::vector<Caso> casos = {
      {"A", {"3"}, "3"},
      {"B", {"0.5", "0.5"}, "1"},
      {"C", {"0.1", "0.2", "0.3"}, "0.6"},
      {"D", {"1000000.0001", "0.0001", "2.5", "0.0003"}, "1000002.5005"},
      {"E", {"2.25", "0", "1.75"}, "4"},
  };
  // The fixture creates only A and B of these items; the others need their own item, unit and cost
  // rows before they can be adjusted.
  for (const char* i : {"C", "D", "E"}) {
    item(QString::fromLatin1(i));
    unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                       "VALUES ('DEF', '%1', 'UND', 'DEF', 1)")
            .arg(QString::fromLatin1(i)));
  }
  // Each quantity goes to its own area, P0 upwards, so D fills four areas under a single key. The
  // temporary byte array behind constData() lives until the conteo call ends, so the pointer is
  // valid there.
  for (const Caso& c : casos)
    for (size_t n = 0; n < c.cantidades.size(); ++n)
      conteo("DEF", QStringLiteral("P%1").arg(n).toLatin1().constData(), "DEF", c.item, c.cantidades[n]);

  clsRenglonAjuste r;
  ResumenConstruccionAjuste res;
  ASSERT_TRUE(ConstructorAjuste(db_, QStringLiteral("DEF")).Construir(O::Tomas, r, res)) << S(res.Motivo);
  ASSERT_EQ(r.Renglones(), static_cast<qint32>(casos.size()));
  for (const Caso& c : casos) {
    // Lines are looked up by their whole key because their order is the engine's. The last
    // argument is the size pattern, empty for these items; line numbers start at 1, so a result
    // above 0 means found.
    const qint32 id = r.BuscarRenglon(QStringLiteral("DEF"), QString::fromLatin1(c.item), QStringLiteral("UND"),
                                      QStringLiteral("DEF"), QString());
    ASSERT_GT(id, 0) << c.item;
    EXPECT_EQ(S(r.Linea(id).CantidadActual.toString()), c.suma) << c.item;
  }
}

TEST_P(ConstructorAjusteTest, LosArticulosQueNoSeAjustanSeNombranUnaVez) {
  conteo("DEF", "P1", "DEF", "A", "1");
  // Rows left from before the item changed: counting refuses these today.
  conteo("DEF", "P1", "DEF", "S", "1");
  // A second area for S: the item is refused for its key in both, yet must appear once in the
  // list.
  conteo("DEF", "P2", "DEF", "S", "2");
  conteo("DEF", "P1", "DEF", "K", "1");
  conteo("DEF", "P1", "DEF", "H", "1");
  // The count holds one total and no cells, so an item with sizes cannot be adjusted from it and
  // goes to ConPatron. From negative stock the same item is accepted, as its cells can be read
  // there.
  conteo("DEF", "P1", "DEF", "T", "1");

  clsRenglonAjuste r;
  ResumenConstruccionAjuste res;
  ConstructorAjuste c(db_, QStringLiteral("DEF"));
  ASSERT_TRUE(c.Construir(O::Tomas, r, res)) << S(res.Motivo);
  EXPECT_EQ(lineas(r), "DEF/A/UND/DEF 1 0 1 2.5");
  EXPECT_EQ(res.Seriales, QStringList{QStringLiteral("S")});
  EXPECT_EQ(res.Compuestos, QStringList{QStringLiteral("K")});
  EXPECT_EQ(res.Ocultos, QStringList{QStringLiteral("H")});
  EXPECT_EQ(res.ConPatron, QStringList{QStringLiteral("T")});
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The held line has a count of 1 and the area adds 3, giving 4. The book quantity must stay at 5
// and not be added again, so the difference is 4 - 5 = -1 and the cost -2.5.
TEST_P(ConstructorAjusteTest, SeSumaALosRenglonesYaTomadosSinUnAvisoPorRenglon) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("5"));
  conteo("DEF", "P1", "DEF", "A", "3");
  conteo("DEF", "P1", "DEF", "B", "2");
  clsRenglonAjuste r;
  LineaAjuste a;
  a.idItem = QStringLiteral("A");
  a.idDeposito = QStringLiteral("DEF");
  a.idUnidad = QStringLiteral("UND");
  a.ItemCapaCodigo = QStringLiteral("DEF");
  a.CantidadAnterior = m("5");
  a.CantidadActual = m("1");
  a.CostoUnitario = m("2.5");
  a.Valido = true;
  bool condensar = true;
  ASSERT_EQ(r.Agregar(a, condensar), 1);

  ResumenConstruccionAjuste res;
  ASSERT_TRUE(ConstructorAjuste(db_, QStringLiteral("DEF")).Construir(O::Tomas, r, res)) << S(res.Motivo);
  EXPECT_EQ(lineas(r), "DEF/A/UND/DEF 4 5 -1 -2.5; DEF/B/UND/DEF 2 0 2 8");
  EXPECT_EQ(res.Condensadas, 1);
  EXPECT_EQ(res.Agregadas, 1);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // However the run keeps quiet about merges, this flag must be on when it ends.
  EXPECT_TRUE(r.AvisarCondensado);
}

TEST_P(ConstructorAjusteTest, LosNegativosDelInventarioQuedanEnCero) {
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("-3"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("-0.5"), QStringLiteral("L1"));
  // Zero is not negative, so this row must give no line; neither must the positive stock of B
  // below.
  existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("0"));
  existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("2"));
  // Unlike counts, negative stock of items that cannot be adjusted is left out without being
  // named: Omitidas() is 0 at the end.
  for (const char* i : {"S", "K", "H"})
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QString::fromLatin1(i), QStringLiteral("UND"),
               QStringLiteral("-1"));
  existencia(QStringLiteral("INV2"), QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("-4"));
  existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("T"), QStringLiteral("UND"),
             QStringLiteral("-2"));
  // The cells add up to the row's total, -3 + 1 = -2. This has to follow the existencia call for
  // T, whose row it updates.
  sql(QStringLiteral("UPDATE Cantidades SET C01 = -3, C03 = 1 WHERE idItem = 'T'"));

  clsRenglonAjuste r;
  ResumenConstruccionAjuste res;
  ASSERT_TRUE(ConstructorAjuste(db_, QStringLiteral("DEF")).Construir(O::Negativos, r, res)) << S(res.Motivo);
  EXPECT_EQ(lineas(r), "DEF/A/UND/DEF 0 -3 3 7.5; DEF/A/UND/L1 0 -0.5 0.5 1.5; TIENDA/T/UND/DEF 0 -2 2 8");
  const LineaAjuste& t = r.Linea(r.BuscarRenglon(QStringLiteral("TIENDA"), QStringLiteral("T"), QStringLiteral("UND"),
                                                   QStringLiteral("DEF"), QStringLiteral("TALLAS")));
  EXPECT_EQ(S(t.PatronActual.idPatron), "TALLAS");
  EXPECT_EQ(t.PatronAnterior.celda(1), -3);
  EXPECT_EQ(t.PatronAnterior.celda(3), 1);
  // The target is zero in the cells too, not just in the total: the differences are 0 - (-3) = 3
  // and 0 - 1 = -1, which add up to the line's 2.
  EXPECT_EQ(t.PatronActual.celda(1), 0);
  EXPECT_EQ(t.PatronDiferencia.celda(1), 3);
  EXPECT_EQ(t.PatronDiferencia.celda(3), -1);
  EXPECT_EQ(res.Omitidas(), 0);
}

// Lot L9 of A has no cost row, so the builder asks the callback for it. On true the line is taken,
// here at cost 0 because the callback inserts nothing; on false there is no line and the item goes
// to SinUnidad.
TEST_P(ConstructorAjusteTest, UnLoteSinFilaDeCostoSePideOSeNombra) {
  conteo("DEF", "P1", "DEF", "A", "2", "L9");
  for (const bool hecha : {false, true}) {
    SCOPED_TRACE(hecha);
    QStringList pedidas;
    ConstructorAjuste c(db_, QStringLiteral("DEF"));
    c.Asegurar([&](const QString& item, const QString& unidad, const QString& capa) {
      pedidas << item + QLatin1Char('/') + unidad + QLatin1Char('/') + capa;
      return hecha;
    });
    clsRenglonAjuste r;
    ResumenConstruccionAjuste res;
    ASSERT_TRUE(c.Construir(O::Tomas, r, res)) << S(res.Motivo);
    // One request for the one missing key, whichever answer it gets.
    EXPECT_EQ(pedidas, QStringList{QStringLiteral("A/UND/L9")});
    if (hecha) {
      EXPECT_EQ(lineas(r), "DEF/A/UND/L9 2 0 2 0");
    } else {
      EXPECT_EQ(r.Renglones(), 0);
      EXPECT_EQ(res.SinUnidad, QStringList{QStringLiteral("A")});
    }
  }
}

TEST_P(ConstructorAjusteTest, SiNoSePuedenLeerLosConteosNadaCambia) {
  conteo("DEF", "P1", "DEF", "A", "2");
  // Dropping the table makes the read itself fail, which is a different case from a table with no
  // counts.
  sql(QStringLiteral("DROP TABLE AjusteInventarioTomas"));
  clsRenglonAjuste r;
  LineaAjuste a;
  a.idItem = QStringLiteral("B");
  a.idDeposito = QStringLiteral("DEF");
  a.idUnidad = QStringLiteral("UND");
  bool condensar = true;
  ASSERT_EQ(r.Agregar(a, condensar), 1);
  ResumenConstruccionAjuste res;
  EXPECT_FALSE(ConstructorAjuste(db_, QStringLiteral("DEF")).Construir(O::Tomas, r, res));
  EXPECT_FALSE(res.Leido);
  EXPECT_FALSE(res.Motivo.isEmpty());
  // The line held before the call is still the only one, so a caller can show Motivo and carry on
  // with its collection.
  EXPECT_EQ(r.Renglones(), 1);
}

// TEST_P only defines the tests; this instantiation is what runs them, once for each engine.
VELMORA_EN_CADA_MOTOR(ConstructorAjusteTest);

}  // namespace
