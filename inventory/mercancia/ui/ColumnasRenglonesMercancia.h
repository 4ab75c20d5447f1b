#pragma once
#include <QList>
#include <QString>

class QTreeWidget;

// The nine columns of the goods document's line grid, in order: caption,
// width and whether the user may resize it. The money columns (quantity,
// unit cost, amount, discount %) are right-aligned.
class ColumnasRenglonesMercancia {
 public:
  struct Columna {
    QString Titulo;
    int Ancho = 0;
    bool Redimensionable = false;
    bool Monto = false;
  };
  enum Indice {
    kItem = 0,
    kDescripcion,
    kAlmacen,
    kUnidad,
    kLote,
    kCantidad,
    kCostoUnitario,
    kImporte,
    kPorcentaje,
    kColumnas
  };

  static const QList<Columna>& columnas();
  // Removes the grid's columns and puts these in their place.
  static void preparar(QTreeWidget& rejilla);
};
