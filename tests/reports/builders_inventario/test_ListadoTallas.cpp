// The stock by sizes (127) through builder III: the pattern and the price
// list asked in turn; the main unit of each visible item of the pattern,
// one row per warehouse and lot of the unit's own inventory, its 36 size
// titles and quantities, its cost and its price in the list (empty without
// one); the codes bound as written; cancel, text and graphic mode.
#include <QClipboard>
#include <QGuiApplication>

#include "PruebaInventario.h"

namespace inventario_prueba {
namespace {

// Checks the listing by sizes against a small stock in which a wrong join would show as an extra
// row or a wrong cost or price. DatosPrevios loads the patterns, price lists, items and
// quantities; each test then queues its answers in app.respuestas, first the pattern and then the
// price list, and runs the report. The prompts take those answers off the queue and log each
// question in app.pedidosElemento. Answers must therefore be queued again before another run, and
// the log emptied where questions are counted per run.
class ListadoTallas : public PruebaInventario {
 protected:
  // Each row that should stay out has figures of its own, so a leak can be traced: boxes cost 50,
  // INV2 costs 6, and the hidden Z4 has 9 units.
  void DatosPrevios() override {
    sqlCon(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"), {});
    for (const char* inv : {"DEF", "INV2"})
      sqlCon(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES (?, 'D2', 'Segundo')"),
             {QLatin1String(inv)});
    // Two sizes of 36 named; the others stay NULL.
    for (const char* p : {"P1", "P'2"})
      sqlCon(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, T01, T02) VALUES (?, ?, '38', '39')"),
             {QString::fromUtf8(p), QStringLiteral("Calzado ") + QString::fromUtf8(p)});
    for (const char* l : {"L1", "L'2"})
      sqlCon(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES (?, ?)"),
             {QString::fromUtf8(l), QString::fromUtf8(l)});
    // Items: id, pattern, hidden.
    const struct {
      const char* id;
      const char* patron;
      int oculto;
    } items[] = {{"Z1", "P1", 0}, {"Z2", "P1", 0}, {"Z3", "P'2", 0}, {"Z4", "P1", 1}};
    for (const auto& i : items) {
      sqlCon(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idPatron, Oculto) VALUES (?, ?, ?, ?)"),
             {QLatin1String(i.id), QStringLiteral("ARTICULO ") + QLatin1String(i.id), QString::fromUtf8(i.patron),
              i.oculto});
      sqlCon(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'DEF', 1)"),
             {QLatin1String(i.id)});
      // The current cost is 5 for the main unit in DEF; average cost and limits stay at zero, as
      // no column compared here needs them.
      UnidadInv(QStringLiteral("DEF"), QLatin1String(i.id), QStringLiteral("DEF"), 5);
    }
    // Z1 also comes in boxes (not its main unit) and is kept in INV2.
    sqlCon(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('CAJA', 'Caja')"), {});
    sqlCon(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('Z1', 'CAJA', 0)"), {});
    // If the listing took in units other than the main one, Z1 in DEF would gain a row with total
    // 2 and cost 50.
    UnidadInv(QStringLiteral("DEF"), QStringLiteral("Z1"), QStringLiteral("CAJA"), 50);
    UnidadInv(QStringLiteral("INV2"), QStringLiteral("Z1"), QStringLiteral("DEF"), 6);
    // Stock rows: inventory, warehouse, item, unit, quantity, sizes 1 and 2.
    const struct {
      const char* inv;
      const char* dep;
      const char* item;
      const char* unidad;
      // The total and the sizes are separate figures. Most rows add up, such as 3 = 2 + 1, but the
      // box row has 2 units and no sizes.
      int cantidad, c01, c02;
    } cantidades[] = {
        {"DEF", "DEF", "Z1", "DEF", 3, 2, 1},  {"DEF", "D2", "Z1", "DEF", 1, 0, 1},
        {"INV2", "D2", "Z1", "DEF", 7, 7, 0},  // another inventory's warehouse
        {"DEF", "DEF", "Z1", "CAJA", 2, 0, 0}, {"DEF", "DEF", "Z2", "DEF", 4, 4, 0},
        {"DEF", "DEF", "Z3", "DEF", 5, 5, 0},  {"DEF", "DEF", "Z4", "DEF", 9, 9, 0},
    };
    for (const auto& c : cantidades)
      sqlCon(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, C01, "
                            "C02) VALUES (?, ?, ?, ?, 'DEF', ?, ?, ?)"),
             {QLatin1String(c.inv), QLatin1String(c.dep), QLatin1String(c.item), QLatin1String(c.unidad), c.cantidad,
              c.c01, c.c02});
    // Prices: Z1 in both lists, Z3 in the quoted one; Z2 has none.
    const struct {
      const char* lista;
      const char* item;
      int precio;
    } precios[] = {{"L1", "Z1", 10}, {"L'2", "Z1", 12}, {"L'2", "Z3", 20}};
    // Prices are entered for inventory DEF alone, so the INV2 row of Z1 is expected without a
    // price even though L1 has one for that item. Z1 has a price in two lists, and a join that
    // ignored the list would give it two rows.
    for (const auto& p : precios)
      sqlCon(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                            "('DEF', ?, ?, 'DEF', 'DEF', ?)"),
             {QString::fromUtf8(p.lista), QLatin1String(p.item), p.precio});
  }

  // The order of these names is the order of the parts in each expected row. The total price is
  // quantity by unit price, 3 x 10 = 30 for Z1 in DEF, and NULL when there is no price. Sizes 1, 2
  // and 36 stand for the rest: the last has no title, so NULL, but a quantity of 0.
  const QStringList columnas{
      QStringLiteral("cpoIdDeposito"),  QStringLiteral("cpoCodigoItem"),  QStringLiteral("cpoCodigoInventario"),
      QStringLiteral("cpoTotal"),       QStringLiteral("cpoCosto"),       QStringLiteral("cpoPrecioUnitario"),
      QStringLiteral("cpoPrecioTotal"), QStringLiteral("cpoTituloTalla"), QStringLiteral("cpoT01"),
      QStringLiteral("cpoC01"),         QStringLiteral("cpoT02"),         QStringLiteral("cpoC02"),
      QStringLiteral("cpoT36"),         QStringLiteral("cpoC36")};
};

// Rows are compared in order, by warehouse and then item. The pattern with SQL in it must still
// succeed, with no rows: text that matches nothing is an empty listing, not an error.
TEST_P(ListadoTallas, FilasDelPatron) {
  const struct Caso {
    const char* que;
    const char* patron;
    const char* lista;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"the main unit per warehouse, without price when the list has none",
       "P1",
       "L1",
       false,
       {"D2|Z1|DEF|1|5|10|10|Calzado P1|38|0|39|1|NULL|0", "DEF|Z1|DEF|3|5|10|30|Calzado P1|38|2|39|1|NULL|0",
        "DEF|Z2|DEF|4|5|NULL|NULL|Calzado P1|38|4|39|0|NULL|0"}},
      {"a pattern and a list with quotes, bound as written",
       "P'2",
       "L'2",
       false,
       {"DEF|Z3|DEF|5|5|20|100|Calzado P'2|38|5|39|0|NULL|0"}},
      {"SQL as a pattern matches nothing", "P1' OR '1'='1", "L1", false, {}},
      {"an empty company scope: each inventory's units with their own stock",
       "P1",
       "L1",
       true,
       {"D2|Z1|DEF|1|5|10|10|Calzado P1|38|0|39|1|NULL|0", "D2|Z1|INV2|7|6|NULL|NULL|Calzado P1|38|7|39|0|NULL|0",
        "DEF|Z1|DEF|3|5|10|30|Calzado P1|38|2|39|1|NULL|0", "DEF|Z2|DEF|4|5|NULL|NULL|Calzado P1|38|4|39|0|NULL|0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Filled again in each round because the prompts remove every answer they give.
    app.respuestas = {QString::fromUtf8(c.patron), QString::fromUtf8(c.lista)};
    const Corrida r = Correr(127, 0, c.sinAlcance);
    ASSERT_TRUE(r.resultado) << r.ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*r.ctx, columnas), c.filas);
    EXPECT_EQ(r.ctx->DescripcionFiltro, QStringLiteral("Patrón: ") + QString::fromUtf8(c.patron) +
                                            QStringLiteral("\r\nLista de Precios: ") + QString::fromUtf8(c.lista));
  }
}

// Each logged question reads key field, fill query and title, joined by bars, so the start and end
// of the text show what was asked and in which order.
TEST_P(ListadoTallas, LasPreguntasEnOrden) {
  app.respuestas = {QStringLiteral("P1"), QStringLiteral("L1")};
  const Corrida r = Correr(127);
  ASSERT_TRUE(r.resultado);
  // Stops the test here if a question is missing, since the lines below index both entries.
  ASSERT_EQ(app.pedidosElemento.size(), 2);
  EXPECT_TRUE(
      app.pedidosElemento[0].startsWith(QStringLiteral("idPatron|SELECT DISTINCT CP.idPatron FROM "
                                                       "CantidadesPatrones CP INNER JOIN Items I")));
  EXPECT_TRUE(app.pedidosElemento[0].endsWith(QStringLiteral("|Patrón")));
  EXPECT_TRUE(app.pedidosElemento[1].startsWith(QStringLiteral("idLista|")));
  // Only the patterns a visible item names are offered.
  const QString llenado = app.pedidosElemento[0].section(u'|', 1, 1);
  // The logged fill query is run itself, to see which patterns the prompt would offer. P1 appears
  // once although both Z1 and Z2 name it.
  QStringList patrones = Filas(llenado, {}, {QStringLiteral("idPatron")});
  // Sorted because the order of the offer isn't under test. The quote sorts before the digit,
  // which puts P'2 ahead of P1.
  patrones.sort();
  EXPECT_EQ(patrones, QStringList({"P'2", "P1"}));
}

// An empty pattern is an accepted prompt with no text, unlike nullopt, which is a cancelled one.
// Both must end the run after the first question, without asking for the price list.
TEST_P(ListadoTallas, CancelarNoEnlazaNada) {
  const struct {
    const char* que;
    QList<std::optional<QString>> respuestas;
    int preguntas;
  } casos[] = {{"the pattern cancelled", {std::nullopt}, 1},
               {"no price list", {QStringLiteral("P1"), std::nullopt}, 2},
               {"an empty pattern", {QString()}, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    for (qint32 modo : {0, 1}) {
      app.respuestas = c.respuestas;
      // The log grows with each question, so without this the count would include those of earlier
      // runs.
      app.pedidosElemento.clear();
      const Corrida r = Correr(127, modo);
      EsperarNadaEnlazado(r);
      EXPECT_EQ(app.pedidosElemento.size(), c.preguntas);
    }
  }
}

TEST_P(ListadoTallas, GraficoEnlazaTextoSoloCompone) {
  // The query never goes to the clipboard.
  QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
  app.respuestas = {QStringLiteral("P1"), QStringLiteral("L1")};
  const Corrida texto = Correr(127, 0);
  ASSERT_TRUE(texto.resultado);
  EXPECT_FALSE(texto.ctx->SQL.isEmpty());
  EXPECT_FALSE(texto.ctx->DatosEnlazados);
  // The text run has used up both answers; without new ones the first prompt would count as
  // cancelled.
  app.respuestas = {QStringLiteral("P1"), QStringLiteral("L1")};
  const Corrida grafico = Correr(127, 1);
  ASSERT_TRUE(grafico.resultado);
  EXPECT_TRUE(grafico.ctx->DatosEnlazados);
  EXPECT_NE(grafico.diseno->Datos(), nullptr);
  const QStringList cols = Columnas(*grafico.ctx);
  // Ten fixed columns, then a title and a quantity for each of the 36 sizes. Size n starts at
  // position 10 + 2 x (n - 1), so size 36 is at 80.
  ASSERT_EQ(cols.size(), 10 + 72);
  EXPECT_EQ(cols.mid(0, 10), QStringList({"cpoCodigoItem", "cpoDescripcionItem", "cpoTituloTalla", "cpoTotal",
                                          "cpoCodigoInventario", "cpoDescripcionDeposito", "cpoCosto",
                                          "cpoPrecioUnitario", "cpoPrecioTotal", "cpoIdDeposito"}));
  EXPECT_EQ(cols.mid(10, 4), QStringList({"cpoT01", "cpoC01", "cpoT02", "cpoC02"}));
  EXPECT_EQ(cols.mid(80, 2), QStringList({"cpoT36", "cpoC36"}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
}

// The context is made directly instead of through Correr because Expreso has to be set before
// Preparar. Answers are queued, so the empty log shows that no prompt was opened, not that the
// answers ran out. Motivo must name the report, so the caller has something to show.
TEST_P(ListadoTallas, SinVentanasNoSePreparaYLoDice) {
  app.respuestas = {QStringLiteral("P1"), QStringLiteral("L1")};
  auto ctx = Contexto(127, 0);
  ctx->Expreso = true;
  EXPECT_FALSE(marco.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(app.pedidosElemento.isEmpty());
  EXPECT_TRUE(ctx->Motivo.contains(QStringLiteral("REPORTES_127"))) << ctx->Motivo.toStdString();
}

VELMORA_EN_CADA_MOTOR(ListadoTallas);

}  // namespace
}  // namespace inventario_prueba
