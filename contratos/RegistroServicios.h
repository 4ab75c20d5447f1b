#pragma once
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

// The one place where a subsystem installs what it offers the others. Each
// seam is looked up by its type; while nobody has installed it the seam's
// own default-constructed object answers (created once, owned here), whose
// members say the service is not available or do nothing.
//
// The key is the type's mangled name, not the address of its type
// information: every shared library that instantiates these templates
// reaches the same entry. The entries live in RegistroServicios.cpp only,
// so no library keeps a copy of its own.
//
// A caller holds the implementation it got for as long as its call runs: an
// implementation replaced or removed meanwhile by another thread is
// destroyed when the last caller lets go of it.
class RegistroServicios {
 public:
  // The installed implementation of I, else I's fallback. Never null.
  template <class I>
  static std::shared_ptr<I> obtener() {
    std::shared_ptr<void> p = buscar(clave<I>(), &crearRespaldo<I>);
    return std::static_pointer_cast<I>(std::move(p));
  }

  // The installed implementation of I; null while only the fallback answers.
  template <class I>
  static std::shared_ptr<I> instalado() {
    return std::static_pointer_cast<I>(buscarInstalado(clave<I>()));
  }

  template <class I>
  static bool Instalado() {
    return buscarInstalado(clave<I>()) != nullptr;
  }

  // The registry shares the implementation; null removes the installed one.
  // Returns the implementation it replaces (null when none was installed).
  template <class I, class T>
  static std::shared_ptr<I> Instalar(std::shared_ptr<T> implementacion) {
    std::shared_ptr<I> p = std::move(implementacion);
    return std::static_pointer_cast<I>(poner(clave<I>(), std::shared_ptr<void>(std::move(p))));
  }
  template <class I, class T>
  static std::shared_ptr<I> Instalar(std::unique_ptr<T> implementacion) {
    return Instalar<I>(std::shared_ptr<T>(std::move(implementacion)));
  }

  // Back to the fallback.
  template <class I>
  static void Retirar() {
    poner(clave<I>(), nullptr);
  }

  // Back to the fallback only while the installed implementation is this
  // one: a part that installed itself leaves alone what replaced it.
  template <class I>
  static void RetirarSiEs(const I* implementacion) {
    retirarSiEs(clave<I>(), static_cast<const void*>(implementacion));
  }

  // Every installed implementation removed (the fallbacks stay), so that
  // the program releases them before its own objects go.
  static void RetirarTodos();

 private:
  using Fabrica = std::shared_ptr<void> (*)();

  template <class I>
  static std::string_view clave() {
    return typeid(I).name();
  }
  // An interface with no default members names its fallback with a
  // static CrearRespaldo(); any other seam's fallback is its own
  // default-constructed object.
  template <class I>
  static std::shared_ptr<void> crearRespaldo() {
    if constexpr (requires { I::CrearRespaldo(); })
      return I::CrearRespaldo();
    else
      return std::make_shared<I>();
  }

  static std::shared_ptr<void> buscar(std::string_view clave, Fabrica respaldo);
  static std::shared_ptr<void> buscarInstalado(std::string_view clave);
  static std::shared_ptr<void> poner(std::string_view clave, std::shared_ptr<void> implementacion);
  static void retirarSiEs(std::string_view clave, const void* implementacion);
};

// The service I as installed now (its fallback while nobody installed it).
template <class I>
std::shared_ptr<I> Servicio() {
  return RegistroServicios::obtener<I>();
}
