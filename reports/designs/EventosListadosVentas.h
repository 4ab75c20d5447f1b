#pragma once

// The code of the built-in designs of sales listings, daily summary and its subreports, the sales chart: hooks added by design
// name at start-up.
class EventosListadosVentas {
 public:
  static void Registrar();
};
