// An item's web catalogue data on each engine: what a save stores and a load
// shows (positions packed in their order, rows past the card's sixteen
// kept), and a save that fails part way leaving the item as it was.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaServidorWeb.h"
#include "servidorweb/CatalogoB2BItem.h"

namespace {

using Atributo = CatalogoB2BItem::Atributo;

// Holds two items and reads the stored rows straight from the tables, so what a save writes is
// checked apart from what a load returns.
class CatalogoItem : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The quote in IT'1 makes a statement that pastes the id unescaped fail; IT2 is the neighbour
    // that must stay untouched.
    for (const char* id : {"IT'1", "IT2"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"),
          {id, QStringLiteral("Item ") + QString::fromUtf8(id)});
  }
  // filas() takes finished text without bound values, so the quote is doubled by hand: IT'1
  // becomes 'IT''1'.
  QStringList filasB2B(const char* item) {
    return filas(QStringLiteral("SELECT Orden, Etiqueta, Valor FROM DatosItemsB2B WHERE idItem = '") +
                 QString::fromUtf8(item).replace(u'\'', QStringLiteral("''")) + QStringLiteral("' ORDER BY Orden"));
  }
  // The position is shown too, so a content row anywhere but at 0 would be noticed.
  QStringList contenido(const char* item) {
    return filas(QStringLiteral("SELECT Orden, Contenido FROM ItemContenidoVWEB WHERE idItem = '") +
                 QString::fromUtf8(item).replace(u'\'', QStringLiteral("''")) + QStringLiteral("' ORDER BY Orden"));
  }
  // Uses EXPECT because an ASSERT cannot return a value; after a failed read the caller gets
  // whatever d holds and its own comparisons report the rest.
  CatalogoB2BItem::Datos leer(const char* item) {
    CatalogoB2BItem::Datos d;
    bool encontrado = false;
    EXPECT_TRUE(CatalogoB2BItem::Leer(punto_, QString::fromUtf8(item), d, encontrado));
    EXPECT_TRUE(encontrado);
    return d;
  }
};

TEST_P(CatalogoItem, GuardarYLeer) {
  CatalogoB2BItem::Datos d;
  // The blanks and line breaks around these texts have to be gone from the stored values.
  d.avance = QStringLiteral("  Resumen corto ");
  d.contenido = QStringLiteral("\n<p>Contenido web</p>  ");
  d.filas = {{QStringLiteral("Color"), QStringLiteral("Rojo")},
             {QStringLiteral(" Peso "), QStringLiteral(" 2 kg ")},
             // Label without value, value without label: not kept.
             {QStringLiteral("Talla"), QString()},
             {QString(), QStringLiteral("huérfano")},
             {QStringLiteral("Marca"), QStringLiteral("O'Neill")}};
  ASSERT_TRUE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("IT'1"), d));
  // Stored positions are those of the list, gaps included: entries 2 and 3 are dropped and Marca
  // keeps 4. The packing is seen only on loading, below.
  EXPECT_EQ(filasB2B("IT'1"), QStringList({"0|Color|Rojo", "1|Peso|2 kg", "4|Marca|O'Neill"}));
  EXPECT_EQ(contenido("IT'1"), QStringList({"0|<p>Contenido web</p>"}));
  // Saving the summary must leave the item's description alone.
  EXPECT_EQ(filas(QStringLiteral("SELECT ecAvance, Descripcion FROM Items WHERE idItem = 'IT''1'")),
            QStringList({"Resumen corto|Item IT'1"}));

  const CatalogoB2BItem::Datos l = leer("IT'1");
  EXPECT_EQ(l.descripcion, QStringLiteral("Item IT'1"));
  EXPECT_EQ(l.avance, QStringLiteral("Resumen corto"));
  EXPECT_EQ(l.contenido, QStringLiteral("<p>Contenido web</p>"));
  EXPECT_EQ(l.filas, QList<Atributo>({{"Color", "Rojo"}, {"Peso", "2 kg"}, {"Marca", "O'Neill"}}));
  // The other item is untouched.
  EXPECT_TRUE(filasB2B("IT2").isEmpty());

  // Empty summary and content: Null summary, no content row.
  d.avance.clear();
  // Nothing is left of this after trimming, so it counts as no content at all.
  d.contenido = QStringLiteral("   ");
  ASSERT_TRUE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("IT'1"), d));
  // filas() prints Null as "<null>" and an empty text as nothing, so this tells the two apart.
  EXPECT_EQ(filas(QStringLiteral("SELECT ecAvance FROM Items WHERE idItem = 'IT''1'")), QStringList({"<null>"}));
  EXPECT_TRUE(contenido("IT'1").isEmpty());
  QStringList etiquetas;
  ASSERT_TRUE(CatalogoB2BItem::Etiquetas(punto_, etiquetas));
  // Labels come back sorted by name and not in the order of their positions, which was Color,
  // Peso, Marca.
  EXPECT_EQ(etiquetas, QStringList({"Color", "Marca", "Peso"}));
}

TEST_P(CatalogoItem, PosicionesSeCompactanAlLeer) {
  // Rows saved at positions 2 and 7 come back at 0 and 1 and are saved so.
  sql(QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES ('IT2', 7, 'B', 'y')"));
  // Inserted after the row at position 7, so the order of insertion cannot pass for the order of
  // position.
  sql(QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES ('IT2', 2, 'A', 'x')"));
  // A content row other than 0 is never shown and goes with the next save.
  sql(QStringLiteral("INSERT INTO ItemContenidoVWEB (idItem, Orden, Contenido) VALUES ('IT2', 3, 'oculto')"));
  const CatalogoB2BItem::Datos d = leer("IT2");
  EXPECT_EQ(d.filas, QList<Atributo>({{"A", "x"}, {"B", "y"}}));
  EXPECT_TRUE(d.contenido.isEmpty());
  // The loaded data is saved unchanged; the new positions come from the packed list alone.
  ASSERT_TRUE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("IT2"), d));
  EXPECT_EQ(filasB2B("IT2"), QStringList({"0|A|x", "1|B|y"}));
  EXPECT_TRUE(contenido("IT2").isEmpty());
}

TEST_P(CatalogoItem, FilasMasAllaDeLaFichaSeConservan) {
  // Sixteen rows fill the card exactly and twenty go four past it; both have to survive a load and
  // a save.
  for (int n : {16, 20}) {
    SCOPED_TRACE(n);
    // Each round uses the same item and starts at position 0, so rows of the round before would
    // collide with the new ones.
    sql(QStringLiteral("DELETE FROM DatosItemsB2B"));
    QStringList esperado;
    for (int i = 0; i < n; ++i) {
      sql(QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES ('IT2', ?, ?, ?)"),
          {i, QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("v%1").arg(i)});
      // The first arg() replaces both places marked %1 and the second pads the label to two
      // digits: 7 gives "7|E07|v7".
      esperado << QStringLiteral("%1|E%2|v%1").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    }
    const CatalogoB2BItem::Datos d = leer("IT2");
    EXPECT_EQ(d.filas.size(), n);
    ASSERT_TRUE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("IT2"), d));
    EXPECT_EQ(filasB2B("IT2"), esperado);
  }
}

TEST_P(CatalogoItem, UnFalloDejaElItemComoEstaba) {
  CatalogoB2BItem::Datos d;
  d.avance = QStringLiteral("viejo");
  d.filas = {{QStringLiteral("Color"), QStringLiteral("Rojo")}};
  d.contenido = QStringLiteral("viejo");
  // The old state is saved while all the tables exist, so there is something to come back to.
  ASSERT_TRUE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("IT2"), d));
  const QStringList antes = filasB2B("IT2");
  // The content's table is gone: the save fails after the rows and the
  // summary were rewritten, and they come back.
  sql(QStringLiteral("DROP TABLE ItemContenidoVWEB"));
  d.avance = QStringLiteral("nuevo");
  d.filas = {{QStringLiteral("Talla"), QStringLiteral("M")}, {QStringLiteral("Peso"), QStringLiteral("1")}};
  d.contenido = QStringLiteral("nuevo");
  {
    MensajesGuionados mensajes;
    EXPECT_FALSE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("IT2"), d));
  }
  // The failed save had two rows to write in place of one; only the old "0|Color|Rojo" may be
  // left.
  EXPECT_EQ(filasB2B("IT2"), antes);
  EXPECT_EQ(filas(QStringLiteral("SELECT ecAvance FROM Items WHERE idItem = 'IT2'")), QStringList({"viejo"}));
}

TEST_P(CatalogoItem, ItemDesconocidoNoEscribe) {
  CatalogoB2BItem::Datos d;
  // Starts as true, so the false expected below has to come from Leer().
  bool encontrado = true;
  // An unknown item is not an error of the read: the call succeeds and encontrado carries the
  // answer.
  ASSERT_TRUE(CatalogoB2BItem::Leer(punto_, QStringLiteral("NADA"), d, encontrado));
  EXPECT_FALSE(encontrado);
  d.filas = {{QStringLiteral("Color"), QStringLiteral("Rojo")}};
  // Saving is refused, and no attribute rows may be left behind for an item that does not exist.
  EXPECT_FALSE(CatalogoB2BItem::Guardar(punto_, QStringLiteral("NADA"), d));
  EXPECT_TRUE(filasB2B("NADA").isEmpty());
}

VELMORA_EN_CADA_MOTOR(CatalogoItem);

}  // namespace
