#pragma once

// How a setting under the program key is read back: as the stored text, or
// as a 32-bit whole number.
enum enumTipoDatos : int {
  eCadena = 0,
  eNumerico = 1,
};
