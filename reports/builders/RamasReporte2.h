#pragma once
#include <array>
#include <initializer_list>
#include <memory>

#include <QList>

#include "TablaPruebasReporte2.h"

class RamaReporte1;

// The branches of builder II by entry: each entry of TablaPruebasReporte2
// holds at most one branch, which prepares every key of that entry. The
// branches are of the same kind as builder I's (RamaReporte1): they see
// the call through LlamadaReporte1 and place their subreports through
// builder I. A branch registers for its entry by naming the entry's keys;
// a set of keys that is no entry's is refused. The process has one table,
// filled as the library loads (RegistroRamaReporte2); a builder made for a
// test may hold a table of its own.
class RamasReporte2 {
 public:
  static RamasReporte2& Global();

  // Puts the branch in the entry whose keys are exactly `claves` (in any
  // order), replacing the one it held. False, with nothing changed, when
  // no entry has those keys or the branch is null.
  bool Registrar(const QList<int>& claves, std::shared_ptr<RamaReporte1> rama);
  bool Registrar(std::initializer_list<int> claves, std::shared_ptr<RamaReporte1> rama) {
    return Registrar(QList<int>(claves), std::move(rama));
  }
  // Takes a branch out of whichever entry holds it.
  void Retirar(const RamaReporte1* rama);
  void Vaciar();

  // The branch of entry 1 to 35; null when none is registered for it.
  std::shared_ptr<RamaReporte1> Rama(int prueba) const;

 private:
  std::array<std::shared_ptr<RamaReporte1>, TablaPruebasReporte2::kPruebas> ramas_{};
};
