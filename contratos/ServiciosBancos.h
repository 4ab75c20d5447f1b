#pragma once
#include "RegistroServicios.h"


// The banks' windows that other windows open. Until the banks install their
// own, the company bank accounts window says it is not available.
class ServiciosBancos {
 public:
  virtual ~ServiciosBancos() = default;

  // frmBancoCompania shown modally. deshabilitarCerrar marks the first run's
  // step, opened unasked after the first company: the window says so, and
  // leaving it for later (its cancel button, Esc, closing) writes nothing
  // and lets the program go on.
  virtual void MostrarBancosCompania(bool deshabilitarCerrar);
};
