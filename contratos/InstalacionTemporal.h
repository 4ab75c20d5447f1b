#pragma once
#include <memory>

#include "RegistroServicios.h"

// Installs an implementation of I for as long as this object lives, then
// puts back what was installed before (or the fallback). For tests and
// for a part of the program whose implementation lives in an object it
// owns: given a reference, the registry does not own the object, which
// must outlive this installer.
template <class I>
class InstalacionTemporal {
 public:
  explicit InstalacionTemporal(std::shared_ptr<I> implementacion)
      : anterior_(RegistroServicios::Instalar<I>(implementacion)), propia_(implementacion.get()) {}
  explicit InstalacionTemporal(I& implementacion)
      : InstalacionTemporal(std::shared_ptr<I>(&implementacion, [](I*) {})) {}
  ~InstalacionTemporal() {
    // Only while ours is still the installed one: what someone installed
    // after us stays.
    if (RegistroServicios::instalado<I>().get() != propia_) return;
    if (anterior_)
      RegistroServicios::Instalar<I>(anterior_);
    else
      RegistroServicios::Retirar<I>();
  }
  InstalacionTemporal(const InstalacionTemporal&) = delete;
  InstalacionTemporal& operator=(const InstalacionTemporal&) = delete;

 private:
  std::shared_ptr<I> anterior_;
  const I* propia_;
};
