#pragma once
#include "ZelDBCnxManagerExport.h"

#include <memory>

class clsManejadorRespaldo;

// The backup window of a connection. The window lives in ui/ and installs
// itself when its library is loaded; without it (a program without the
// windows' library, a batch mode) nothing is shown.
class ZEL_DBCNXMANAGER_EXPORT IVentanaRespaldo {
 public:
  virtual ~IVentanaRespaldo();
  // Shows the window modally for the manager's connection, rights and
  // folder; true when a backup or restore was done in it.
  virtual bool Mostrar(clsManejadorRespaldo& manejador) = 0;
};
