#pragma once
#include <functional>
#include <memory>

#include "fichas/FabricaFichas.h"
#include "ordenes/ui/frmServicio.h"

class clsDB;
class EntornoClinicaServicios;

// Installs card 63's normal variant, the full service order window; the
// other variants go on to the factory registered before.
class RegistroFichaServicio {
 public:
  // What a new window is made on: its connection, its prompts and rights
  // (null: the program's own dialogs) and the workstation's settings.
  struct Origen {
    clsDB* db = nullptr;
    std::shared_ptr<EntornoClinicaServicios> entorno;
    frmServicio::Ajustes ajustes;
  };

  static void Registrar();
  // The full window on the origin given (by default the application's
  // database and workstation); null without a database.
  static frmServicio* Crear();
  // Where new windows are made; unset: the application's.
  static void EstablecerOrigen(std::function<Origen()> origen);
};
