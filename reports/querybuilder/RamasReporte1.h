#pragma once
#include <array>
#include <initializer_list>
#include <memory>

#include <QList>

#include "TablaPruebasReporte1.h"

class RamaReporte1;

// The branches of builder I by test: each test of TablaPruebasReporte1
// holds at most one branch, which prepares every key of that test. A
// branch registers for its test by naming the test's keys; a set of keys
// that is no test's is refused. The process has one table, filled as the
// library loads (RegistroRamaReporte1); a builder made for a test may
// hold a table of its own.
class RamasReporte1 {
 public:
  static RamasReporte1& Global();

  // Puts the branch in the test whose keys are exactly `claves` (in any
  // order), replacing the one it held. False, with nothing changed, when
  // no test has those keys or the branch is null.
  bool Registrar(const QList<int>& claves, std::shared_ptr<RamaReporte1> rama);
  bool Registrar(std::initializer_list<int> claves, std::shared_ptr<RamaReporte1> rama) {
    return Registrar(QList<int>(claves), std::move(rama));
  }
  // Takes a branch out of whichever test holds it.
  void Retirar(const RamaReporte1* rama);
  void Vaciar();

  // The branch of test 1 to 48; null when none is registered for it.
  std::shared_ptr<RamaReporte1> Rama(int prueba) const;

 private:
  std::array<std::shared_ptr<RamaReporte1>, TablaPruebasReporte1::kPruebas> ramas_{};
};
