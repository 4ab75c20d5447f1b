#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// A prompt service that can also show a notice that asks nothing and
// holds nothing up: a small window that says what the program is waiting
// for while it waits, and goes when the wait ends. A prompt service without
// it (unattended runs) shows nothing meanwhile.
class ZEL_VUZAZIR_EXPORT IAvisoEspera {
 public:
  virtual ~IAvisoEspera();
  virtual void MostrarAvisoEspera(const QString& texto, const QString& titulo) = 0;
  virtual void QuitarAvisoEspera() = 0;
};
