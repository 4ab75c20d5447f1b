#pragma once
#include <functional>
#include <utility>

// The fiscal print queue's window, which the start-up opens for a queue
// server. The fiscal printing part installs one that shows it; until then
// this one says the queue is not available here.
class VentanaColaFiscal {
 public:
  using Funcion = std::function<bool()>;

  VentanaColaFiscal() = default;
  explicit VentanaColaFiscal(Funcion mostrar) : mostrar_(std::move(mostrar)) {}

  // Shown modeless; true when a window now keeps the process alive.
  bool Mostrar() const;

 private:
  Funcion mostrar_;
};
