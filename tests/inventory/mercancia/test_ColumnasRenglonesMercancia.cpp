// The goods line grid: nine columns with their captions, widths and which
// of them the user may resize.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "mercancia/ui/ColumnasRenglonesMercancia.h"

// Gives preparar a tree that already has three headers of its own and checks that the column
// count, the captions, one width and three resize modes it leaves are those of the goods grid.
TEST(ColumnasRenglonesMercancia, PreparaLasNueveColumnasConSusTitulos) {
  QTreeWidget rejilla;
  // Starting from three foreign columns makes preparar replace an earlier layout: both the count
  // and the old captions have to go, which a freshly made tree would not show.
  rejilla.setColumnCount(3);
  rejilla.setHeaderLabels({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  ColumnasRenglonesMercancia::preparar(rejilla);

  const QStringList esperados = {QStringLiteral("Item"),     QStringLiteral("Descripción"), QStringLiteral("Almacén"),
                                 QStringLiteral("Unid"),     QStringLiteral("Lote"),        QStringLiteral("Cantidad"),
                                 QStringLiteral("C. Unit"),  QStringLiteral("Importe"),     QStringLiteral("%")};
  // A wrong count ends the test here, before captions are compared position by position.
  ASSERT_EQ(rejilla.columnCount(), esperados.size());
  for (int i = 0; i < esperados.size(); ++i) {
    EXPECT_EQ(rejilla.headerItem()->text(i), esperados.at(i)) << i;
  }
  EXPECT_EQ(rejilla.columnWidth(ColumnasRenglonesMercancia::kDescripcion), 240);
  EXPECT_EQ(rejilla.header()->sectionResizeMode(ColumnasRenglonesMercancia::kItem), QHeaderView::Fixed);
  EXPECT_EQ(rejilla.header()->sectionResizeMode(ColumnasRenglonesMercancia::kDescripcion), QHeaderView::Interactive);
  EXPECT_EQ(rejilla.header()->sectionResizeMode(ColumnasRenglonesMercancia::kImporte), QHeaderView::Fixed);
}
