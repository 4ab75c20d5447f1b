#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// The passwords of the archives the installations exchange among
// themselves (transport packages) and of the content-database template.
// They are settings of this computer, sealed with the installation key;
// without one the value every installation has always used answers, so
// packages keep travelling between old and new installations.
class ZEL_DBCNXMANAGER_EXPORT ClavesArchivo {
 public:
  static QString ClavePaqueteTransporte();
  static void ClavePaqueteTransporte(const QString& clave);
  static QString ClavePlantillaContenido();
  static void ClavePlantillaContenido(const QString& clave);

 private:
  static QString leer(const QString& valor, const QString& predeterminada);
  static void escribir(const QString& valor, const QString& clave);
};
