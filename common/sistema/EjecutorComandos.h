#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/IEjecutorComandos.h"

// The process's executor of outside programs: the real one unless a test has
// installed another.
class ZEL_VUZAZIR_EXPORT EjecutorComandos {
 public:
  static IEjecutorComandos& actual();
  // Not owned; nullptr goes back to the real one.
  static void establecer(IEjecutorComandos* ejecutor);
};
