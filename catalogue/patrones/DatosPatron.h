#pragma once
#include <QString>

#include <array>

// The cells a line, a stock row or a movement line carries for an item
// with a size pattern. Cells are numbered 1 to 36 (C[0] is cell 1). A line
// without pattern has an empty code and every cell at 0.
struct DatosPatron {
  static constexpr int kCeldas = 36;
  using Celdas = std::array<qint32, kCeldas>;

  QString idPatron;
  // The line's total in pieces: the sum of the cells, except when the
  // record was read from stock, which carries the row's own quantity.
  qint32 Cantidad = 0;
  Celdas C{};

  // Cell n, 1 to 36.
  qint32& celda(int n) { return C[static_cast<size_t>(n - 1)]; }
  qint32 celda(int n) const { return C[static_cast<size_t>(n - 1)]; }
};
