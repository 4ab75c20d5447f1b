#pragma once
#include "ServiciosAplicacion.h"

// User DEF told by the name the login set (UsuarioActual), for as long as
// the start-up has not installed its own.
class ServiciosAplicacionNucleo : public ServiciosAplicacion {
 public:
  bool EsUsuarioDEF(bool avisar) override;
};
