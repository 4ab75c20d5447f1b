#pragma once

#include "ServicioArranque.h"

// The currency object (clsDatosMonedas), created by the start-up.
class IDatosMonedas : public ServicioArranque {
 public:
  // Reloads the current company's currency.
  virtual void RefrescarMonedaCompania() = 0;
};
