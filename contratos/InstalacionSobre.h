#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "RegistroServicios.h"

// A service that wraps the implementation of I installed before it (and
// hands it every member it does not answer itself) goes in only over one:
// over nothing, each of those members would answer I's fallback in the
// running program. A refused one is noted with its type, and the checks of
// the assembled program name it.
//
//   InstalarSobre<ServiciosNube>([](std::shared_ptr<ServiciosNube> anterior) {
//     return std::make_shared<ServiciosNubeSincronizacion>(std::move(anterior));
//   });
void AnotarDecoradorSinBase(const char* decorador);

template <class I, class Fabrica>
bool InstalarSobre(Fabrica&& fabrica) {
  std::shared_ptr<I> anterior = RegistroServicios::instalado<I>();
  if (!anterior) {
    using Decorador = typename decltype(fabrica(std::shared_ptr<I>()))::element_type;
    AnotarDecoradorSinBase(typeid(Decorador).name());
    return false;
  }
  RegistroServicios::Instalar<I>(std::forward<Fabrica>(fabrica)(std::move(anterior)));
  return true;
}

// The decorators refused so far, by their type's name as written in the code.
std::vector<std::string> DecoradoresSinBase();
