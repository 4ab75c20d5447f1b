#pragma once
#include <QString>
#include <QVariant>

// One column of a report grid: which item of every record it shows, its
// caption and width, and how its cells and header are aligned.
struct ColumnaReport {
  // Alignment flags as the list windows pass them.
  static constexpr int kAlinearDerecha = 2;
  static constexpr int kAjustarPalabras = 16;

  // Position of the record item this column shows (item k belongs to the
  // column created with index k).
  int indice = 0;
  QString caption;
  // Width in pixels.
  int ancho = 0;
  bool redimensionable = true;
  bool visible = true;
  int alineacion = 0;
  int alineacionEncabezado = 0;
  // A free value; the column fitting of the search lists keeps a text
  // column's defined size here until the column has been fitted.
  QVariant tag;
  // The widest the fitting makes the column, in pixels; 0: as wide as its
  // widest text.
  int anchoMaximoAjuste = 0;
};
