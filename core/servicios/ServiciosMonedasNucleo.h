#pragma once
#include "ServiciosMonedas.h"

// The company currency as the currency object the start-up created
// (clsDatosMonedas) keeps it; nothing to reload and no code while there is
// none.
class ServiciosMonedasNucleo : public ServiciosMonedas {
 public:
  void RefrescarMonedaCompania() override;
  QString MonedaActual() const override;
};
