#pragma once
#include <QString>

// One service role of the department card's role list, ticked when the
// department's services are restricted to it.
struct EntradaRol {
  QString idRol;
  bool marcado = false;
};
