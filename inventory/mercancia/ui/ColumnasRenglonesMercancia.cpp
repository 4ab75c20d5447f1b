/*
 * Holds the fixed column table of the goods line grid and applies it to a tree widget, so
 * captions, widths, resize rules and header alignment come from one list.
 */
#include "ColumnasRenglonesMercancia.h"

#include <QHeaderView>
#include <QTreeWidget>

const QList<ColumnasRenglonesMercancia::Columna>& ColumnasRenglonesMercancia::columnas() {
  // Built once, on first use; the rows must keep the order of Indice, since a column's position
  // here is its number in the grid.
  static const QList<Columna> kColumnas = {
      {QStringLiteral("Item"), 90, false, false},        {QStringLiteral("Descripción"), 240, true, false},
      {QStringLiteral("Almacén"), 60, true, false},      {QStringLiteral("Unid"), 60, true, false},
      {QStringLiteral("Lote"), 60, true, false},         {QStringLiteral("Cantidad"), 60, false, true},
      {QStringLiteral("C. Unit"), 80, false, true},      {QStringLiteral("Importe"), 90, false, true},
      {QStringLiteral("%"), 50, false, true},
  };
  return kColumnas;
}

void ColumnasRenglonesMercancia::preparar(QTreeWidget& rejilla) {
  rejilla.clear();
  const auto& cols = columnas();
  rejilla.setColumnCount(static_cast<int>(cols.size()));
  QStringList titulos;
  for (const Columna& c : cols) {
    titulos << c.Titulo;
  }
  rejilla.setHeaderLabels(titulos);
  rejilla.setRootIsDecorated(false);
  QHeaderView* encabezado = rejilla.header();
  // Otherwise the last column would stretch to fill the grid and lose its width of 50.
  encabezado->setStretchLastSection(false);
  for (int i = 0; i < cols.size(); ++i) {
    const Columna& c = cols.at(i);
    rejilla.setColumnWidth(i, c.Ancho);
    encabezado->setSectionResizeMode(i, c.Redimensionable ? QHeaderView::Interactive : QHeaderView::Fixed);
    // Aligns the caption only; the cells of the rows keep their own alignment.
    if (c.Monto) {
      rejilla.headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
}
