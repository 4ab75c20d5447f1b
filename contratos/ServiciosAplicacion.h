#pragma once
#include <QString>

// What the start-up and main window offer the settings windows. Until the
// start-up installs its own, user DEF is told by the name the login set
// (UsuarioActual) and the program is not ended from here.
class ServiciosAplicacion {
 public:
  virtual ~ServiciosAplicacion() = default;

  // Core.EsUsuarioDEF.
  virtual bool EsUsuarioDEF(bool avisar);
  // Releases the application object and ends the program (Core.LiberarAplicacion).
  virtual void LiberarAplicacionYTerminar();

  static ServiciosAplicacion& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosAplicacion* servicio);
};
