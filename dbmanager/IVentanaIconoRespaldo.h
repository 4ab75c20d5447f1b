#pragma once
#include "ZelDBCnxManagerExport.h"

// The window that writes a backup command file for a connection of the
// list. It lives in ui/ and is installed with the backup window; without it
// the entry class says the function is not available.
class ZEL_DBCNXMANAGER_EXPORT IVentanaIconoRespaldo {
 public:
  virtual ~IVentanaIconoRespaldo();
  virtual void Mostrar() = 0;
};
