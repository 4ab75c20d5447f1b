#pragma once
#include "opciones/IOpcionesProveedoresTimbrado.h"

// The fiscal printer options' "Configurar PACs": the providers window of
// the current company and branch, over the program's database and the
// program's stamping engine.
class OpcionesProveedoresTimbradoQt : public IOpcionesProveedoresTimbrado {
 public:
  bool Mostrar() override;
};
