#pragma once
#include "querybuilder/RamasPorPrueba.h"

// The branches of builder I by test: each test of TablaPruebasReporte1
// holds at most one branch, which prepares every key of that test. A
// branch registers for its test by naming the test's keys; a set of keys
// that is no test's is refused. The process has one table, filled as the
// library loads (RegistroRamaReporte1); a builder made for a test may
// hold a table of its own.
class RamasReporte1 : public RamasPorPrueba {
 public:
  RamasReporte1();
  static RamasReporte1& Global();
};
