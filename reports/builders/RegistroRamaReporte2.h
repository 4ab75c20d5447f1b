#pragma once
#include <initializer_list>
#include <memory>

#include "RamasReporte2.h"

// How a branch of builder II registers itself: one object of this kind at
// namespace scope in the branch's own source file, naming the keys of its
// entry, puts the branch in the process's table as the library loads.
//
//   namespace {
//   const RegistroRamaReporte2 registro({108, 109}, std::make_shared<RamaSubreportesComisiones>());
//   }
//
// A set of keys that is no entry's is refused (and logged).
class RegistroRamaReporte2 {
 public:
  RegistroRamaReporte2(std::initializer_list<int> claves, std::shared_ptr<RamaReporte1> rama)
      : registrada_(RamasReporte2::Global().Registrar(claves, std::move(rama))) {}

  bool Registrada() const { return registrada_; }

 private:
  bool registrada_;
};
