#pragma once
#include "fichas/FabricaFichas.h"

class clsDB;
class frmServicio;

// Installs card 63's normal variant, the full service order window; the
// other variants go on to the factory registered before.
class RegistroFichaServicio {
 public:
  static void Registrar();
  // The full window on the application's database and workstation; null
  // without a database.
  static frmServicio* Crear();
};
