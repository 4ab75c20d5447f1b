#pragma once
#include "RegistroServicios.h"

#include <QString>

// What the company module asks of the currencies. The core's own
// (ServiciosMonedasNucleo) goes to the currency object the start-up created
// (clsDatosMonedas); until someone installs it there is no company currency
// kept in memory and nothing to reload.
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
