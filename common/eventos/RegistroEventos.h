#pragma once
#include "ZelVuzazirExport.h"

class IRegistroEventos;

// The process's event log: the system log unless another one is set.
class ZEL_VUZAZIR_EXPORT RegistroEventos {
 public:
  static IRegistroEventos& actual();
  // Not owned; nullptr goes back to the system log.
  static void establecer(IRegistroEventos* registro);
};
