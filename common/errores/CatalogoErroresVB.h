#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// The standard run-time error descriptions that the programs' error traps
// show for an error number, in Spanish. Numbers of the data-access layer and
// the common dialog that the programs raise are included as well.
class ZEL_VUZAZIR_EXPORT CatalogoErroresVB {
 public:
  // The description of a known number, the generic text for any other one;
  // number 0 (no error) has an empty description.
  static QString descripcion(int numero);
  static bool conocido(int numero);
  // What an unknown number is described as.
  static QString descripcionGenerica();
};
