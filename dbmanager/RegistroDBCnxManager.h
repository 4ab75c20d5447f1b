#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// The library's error and information reports: to the system log always, and
// to a message box when asked (titled with the product name).
class ZEL_DBCNXMANAGER_EXPORT RegistroDBCnxManager {
 public:
  static void RegistrarError(const QString& resumen, const QString& detalle, bool mostrar);
  static void RegistrarInformacion(const QString& texto);
};
