#pragma once

#include "ServiciosAplicacion.h"

// What the start-up offers the settings windows once the program runs.
class ServiciosAplicacionPrograma : public ServiciosAplicacion {
 public:
  bool EsUsuarioDEF(bool avisar) override;
  // Asks the event loop to end; the process entry releases the application
  // object once every window has gone, so no window is left on released
  // services.
  void LiberarAplicacionYTerminar() override;
};
