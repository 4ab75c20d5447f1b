#pragma once
#include "RegistroServicios.h"

#include <QString>

// What the company module and the payment-form panels ask of the company
// currency. The core's own (ServiciosMonedasNucleo) answers from the
// currency object the start-up created (clsDatosMonedas); with no such
// object there is no company currency kept in memory and nothing to reload.
class ServiciosMonedas {
 public:
  virtual ~ServiciosMonedas() = default;

  // clsDatosMonedas.RefrescarMonedaCompania: reloads the current company's
  // currency.
  virtual void RefrescarMonedaCompania();
  // clsDatosMonedas.MonedaActual: the code of the company's local
  // currency; empty while no currency object is installed.
  virtual QString MonedaActual() const { return {}; }
};
