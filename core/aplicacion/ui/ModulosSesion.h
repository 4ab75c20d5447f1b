#pragma once
#include <memory>

#include "ServicioArranque.h"

class Aplicacion;

// The parts of this program that a session needs on the open database:
// security (login, rights, event log, server clock), the company and branch
// of the session, each with its windows, and the core's shared prompts. They are installed while this object lives and
// taken back when the start-up releases it.
class ModulosSesion : public ServicioArranque {
 public:
  // Windows are offered only to an interactive start; an unattended one
  // gets the safe answers of each service.
  ModulosSesion(Aplicacion& aplicacion, bool interactivo);
  ~ModulosSesion() override;

 private:
  struct Partes;
  std::unique_ptr<Partes> p_;
};
