#pragma once

// The currencies object created at start-up. Until prices and currencies
// install their own there is no company currency kept in memory, so there
// is nothing to reload and the refresh does nothing.
class ServiciosMonedas {
 public:
  virtual ~ServiciosMonedas() = default;

  // clsDatosMonedas.RefrescarMonedaCompania: reloads the current company's
  // currency.
  virtual void RefrescarMonedaCompania() {}

  static ServiciosMonedas& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosMonedas* servicio);
};
