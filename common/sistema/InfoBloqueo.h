#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// A live lock of one of the system's running programs.
struct ZEL_VUZAZIR_EXPORT InfoBloqueo {
  QString nombre;    // the lock's name ("Velmora", "VelmoraShell"...)
  qint64 pid = 0;    // the process holding it
  QString programa;  // that process's executable file name
  QString ruta;      // the lock file
};
