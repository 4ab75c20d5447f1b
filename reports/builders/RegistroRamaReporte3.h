#pragma once
#include <initializer_list>
#include <memory>

#include "RamasReporte3.h"

// How a branch of builder III registers itself: one object of this kind at
// namespace scope in the branch's own source file, naming its key, puts the
// branch in the process's table as the library loads.
//
//   namespace {
//   const RegistroRamaReporte3 registro({124}, std::make_shared<RamaResumenJornadasCaja>());
//   }
//
// A set of keys that is not one of its keys is refused (and logged).
class RegistroRamaReporte3 {
 public:
  RegistroRamaReporte3(std::initializer_list<int> claves, std::shared_ptr<RamaReporte1> rama)
      : registrada_(RamasReporte3::Global().Registrar(claves, std::move(rama))) {}

  bool Registrada() const { return registrada_; }

 private:
  bool registrada_;
};
