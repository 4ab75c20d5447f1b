#pragma once
#include "RegistroServicios.h"

#include <QString>

// What the start-up and main window offer the settings windows. Until
// someone installs it nobody is user DEF and the program is not ended from
// here; the core's own (ServiciosAplicacionNucleo) tells DEF by the name the
// login set.
class ServiciosAplicacion {
 public:
  virtual ~ServiciosAplicacion() = default;

  // Core.EsUsuarioDEF.
  virtual bool EsUsuarioDEF(bool avisar);
  // Releases the application object and ends the program (Core.LiberarAplicacion).
  virtual void LiberarAplicacionYTerminar();
};
