#pragma once
#include <QString>

// One restaurant ambient as the staff card lists it: marked when the
// person is restricted to it.
struct AmbientePersonal {
  QString idAmbiente;
  QString Descripcion;
  bool Marcado = false;
};
