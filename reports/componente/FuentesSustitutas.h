#pragma once
#include <QString>

// The families the designs name and the metric-compatible free families
// the pages are measured and drawn with (same widths, so line breaks and
// columns fall where the design expects them): Arial -> Liberation Sans,
// Courier New -> Liberation Mono, Calibri -> Carlito, also Times New Roman
// -> Liberation Serif. Any other family stands as it is.
class FuentesSustitutas {
 public:
  static QString Familia(const QString& familiaDiseno);
};
