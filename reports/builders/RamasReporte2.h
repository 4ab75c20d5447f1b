#pragma once
#include "querybuilder/RamasPorPrueba.h"

// The branches of builder II by entry: each entry of TablaPruebasReporte2
// holds at most one branch, which prepares every key of that entry. The
// branches are of the same kind as builder I's (RamaReporte1): they see
// the call through LlamadaReporte1 and place their subreports through
// builder I. A branch registers for its entry by naming the entry's keys;
// a set of keys that is no entry's is refused. The process has one table,
// filled as the library loads (RegistroRamaReporte2); a builder made for a
// test may hold a table of its own.
class RamasReporte2 : public RamasPorPrueba {
 public:
  RamasReporte2();
  static RamasReporte2& Global();
};
