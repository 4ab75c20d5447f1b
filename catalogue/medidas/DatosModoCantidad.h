#pragma once
#include "numeros/Monto.h"

// How a line's quantity was obtained, with its dimensions; it travels as
// one record between the line, the scale and the dialogs that ask for a
// quantity. In area mode the quantity is X1 / 1000 times Y2 / 1000 (the
// millimetres of width and height as square metres).
struct DatosModoCantidad {
  // 0 whole quantity typed, 1 weight from the scale, 2 one piece, 3 decimal
  // quantity typed, 4 area, 5 a further mode that takes decimals.
  static constexpr qint32 kModoArea = 4;
  qint32 UtilizaBalanzaVenta = 0;
  Monto ModoCantX1;
  Monto ModoCantY2;
  Monto ModoCantZ3;
};
