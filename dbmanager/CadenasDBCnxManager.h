#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// The connection manager's numbered texts.
class ZEL_DBCNXMANAGER_EXPORT CadenasDBCnxManager {
 public:
  static QString texto(int id);
  // The text with "%1" replaced by the product name of the library.
  static QString TextoRecurso(int id);
};
