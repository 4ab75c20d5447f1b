#pragma once
#include "ZelVuzazirExport.h"
#include "eventos/EntradaEvento.h"

// Where event-log entries go: the system log in a running program, a
// recording in the tests.
class ZEL_VUZAZIR_EXPORT IRegistroEventos {
 public:
  virtual ~IRegistroEventos();
  // False when the entry's source cannot be opened or the entry is refused.
  virtual bool registrar(const EntradaEvento& entrada) = 0;
};
