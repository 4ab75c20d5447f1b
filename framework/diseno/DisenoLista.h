#pragma once
#include <QVector>

// How a list was left: its arrangement and view, each column's width in
// pixels (in column order, from the first), the sort column (from 0) and
// direction, and where each column is shown (from 0; empty when the columns
// keep their order).
struct DisenoLista {
  enum Vista : int { Iconos = 0, IconosPequenos = 1, Lista = 2, Reporte = 3 };

  int arreglo = 0;
  int vista = Reporte;
  QVector<int> anchos;
  int columnaOrden = 0;
  int sentidoOrden = 0;  // 0 ascending, 1 descending
  QVector<int> posiciones;

  bool operator==(const DisenoLista&) const = default;
};
