#pragma once
#include <QString>

// What the company module asks of the currencies: by default the currency
// object the start-up created (clsDatosMonedas); while there is none there
// is no company currency kept in memory and nothing to reload.
class ServiciosMonedas {
 public:
  virtual ~ServiciosMonedas() = default;

  // clsDatosMonedas.RefrescarMonedaCompania: reloads the current company's
  // currency.
  virtual void RefrescarMonedaCompania();
  // clsDatosMonedas.MonedaActual: the code of the company's local
  // currency; empty while no currency object is installed.
  virtual QString MonedaActual() const { return {}; }

  static ServiciosMonedas& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosMonedas* servicio);
};
