#pragma once
#include "querybuilder/RamasPorPrueba.h"

// The branches of builder III by key: each of its eight keys holds at most
// one branch, of builder I's kind (RamaReporte1), registered as the library
// loads (RegistroRamaReporte3).
class RamasReporte3 : public RamasPorPrueba {
 public:
  RamasReporte3();
  static RamasReporte3& Global();
};
