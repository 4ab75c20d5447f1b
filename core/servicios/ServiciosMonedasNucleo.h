#pragma once
#include "ServiciosMonedas.h"

// The currencies through the currency object the start-up created
// (clsDatosMonedas); nothing to reload while there is none.
class ServiciosMonedasNucleo : public ServiciosMonedas {
 public:
  void RefrescarMonedaCompania() override;
};
