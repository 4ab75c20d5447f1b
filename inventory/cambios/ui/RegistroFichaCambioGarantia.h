#pragma once
#include <functional>

#include "cambios/ui/EntornoCambioGarantia.h"

class frmCambioSerialGarantia;

// Installs card 62, the warranty exchange window.
class RegistroFichaCambioGarantia {
 public:
  static constexpr qint32 kFicha = 62;

  static void Registrar();
  static void Quitar();
  static frmCambioSerialGarantia* Crear(EntornoCambioGarantia entorno);
  // Where the windows take their environment from; unset: the
  // application's.
  static void EstablecerEntorno(std::function<EntornoCambioGarantia()> entorno);
};
