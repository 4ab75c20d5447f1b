#pragma once
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

// What was installed in the registry for each seam, kept while someone
// asks: a service that wraps the one installed before it holds that one,
// so the implementations of a seam still alive are the links of its chain.
// The checks of the assembled program look at every link; the program
// itself never starts it.
class HistorialRegistro {
 public:
  // From now on every implementation installed is noted (without keeping
  // it alive).
  static void Empezar();
  static void Terminar();

  // The implementations of I installed since Empezar that are still alive,
  // the newest first.
  template <class I>
  static std::vector<std::shared_ptr<I>> Vivos() {
    std::vector<std::shared_ptr<I>> r;
    for (std::shared_ptr<void>& p : vivos(typeid(I).name())) r.push_back(std::static_pointer_cast<I>(std::move(p)));
    return r;
  }

  // Called by the registry on every install.
  static void Anotar(std::string_view clave, const std::shared_ptr<void>& implementacion);

 private:
  static std::vector<std::shared_ptr<void>> vivos(std::string_view clave);
};
