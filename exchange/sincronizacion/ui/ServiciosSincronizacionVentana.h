#pragma once
#include <memory>

#include "ServiciosSincronizacion.h"

// The synchronisation processes as the other parts start them: in the
// process window over the caller's window, or, with nobody at the screen
// (a batch run, no window library), without any window through the batch
// progress. Whatever was installed before answers the rest.
class ServiciosSincronizacionVentana : public ServiciosSincronizacion {
 public:
  explicit ServiciosSincronizacionVentana(std::shared_ptr<ServiciosSincronizacion> anterior)
      : anterior_(std::move(anterior)) {}

  bool EsSQLAzure(clsDB& db) override;
  bool EjecutarProceso(const Proceso& proceso, bool* disponible = nullptr) override;

  // Nobody is at the screen for a process without an owner.
  static bool Desatendido(const Proceso& proceso);

 private:
  std::shared_ptr<ServiciosSincronizacion> anterior_;
};
