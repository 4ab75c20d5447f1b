#pragma once
#include "departamentos/DatosDepartamento.h"

// The checks of the department card before a save, without the window: the
// card asks its questions and shows its messages from the outcome, so that
// no question is ever asked while the save's transaction is open.
class ValidacionDepartamento {
 public:
  enum class Fallo {
    Ninguno,
    // Serials and stock in lots together.
    SerialesYCapas,
    SinDescripcion,
    // A service department whose items require serials.
    ServicioConItemsSeriales,
    // A service department that requires serials: the card asks whether to
    // switch them off and validates again with the answer.
    ForzarSinSeriales,
  };

  struct Resultado {
    Fallo fallo = Fallo::Ninguno;
    // The serial requirement was switched back on because items of the
    // department require serials (the card tells the user).
    bool seRestauraronSeriales = false;
    bool ok() const { return fallo == Fallo::Ninguno; }
  };

  // Normalises d as it will be stored (description, serial label, one
  // server in the one-server mode...) and tells whether it may be saved.
  // aceptaSinSeriales is the answer to the question of ForzarSinSeriales.
  static Resultado Validar(DatosDepartamento& d, bool hayItemsConSeriales, bool aceptaSinSeriales = false);
};
