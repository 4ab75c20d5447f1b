#pragma once
#include "RegistroServicios.h"


// The banks' windows that other windows open. Until the banks install their
// own, the company bank accounts window says it is not available.
class ServiciosBancos {
 public:
  virtual ~ServiciosBancos() = default;

  // frmBancoCompania shown modally; with deshabilitarCerrar its close button
  // is disabled before it is shown.
  virtual void MostrarBancosCompania(bool deshabilitarCerrar);
};
