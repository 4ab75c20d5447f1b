#pragma once
#include <functional>
#include <memory>

class clsDB;
class EntornoClinicaServicios;
class frmServicioLite;

// Installs the simplified order window as card 63's lite variant; the
// other variants go on to the factory registered before.
class RegistroFichaServicioLite {
 public:
  static constexpr int kFicha = 63;
  static void Registrar();
  static void Quitar();
  // The connection the windows work on; unset: the application's.
  static void EstablecerBaseDatos(std::function<clsDB*()> db);
  // The prompts and answers of the windows; unset: the program's own.
  static void EstablecerEntorno(std::function<std::shared_ptr<EntornoClinicaServicios>()> entorno);
};
