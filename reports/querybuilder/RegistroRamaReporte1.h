#pragma once
#include <initializer_list>
#include <memory>

#include "RamasReporte1.h"

// How a branch of builder I registers itself: one object of this kind at
// namespace scope in the branch's own source file, naming the keys of its
// test, puts the branch in the process's table as the library loads.
//
//   namespace {
//   const RegistroRamaReporte1 registro({70}, std::make_shared<RamaComprobantePago>());
//   }
//
// A set of keys that is no test's is refused (and logged), so a mistyped
// registration never takes another test's place.
class RegistroRamaReporte1 {
 public:
  RegistroRamaReporte1(std::initializer_list<int> claves, std::shared_ptr<RamaReporte1> rama)
      : registrada_(RamasReporte1::Global().Registrar(claves, std::move(rama))) {}

  bool Registrada() const { return registrada_; }

 private:
  bool registrada_;
};
