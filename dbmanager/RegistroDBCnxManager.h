#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

// The library's error and information reports. The system log gets
//   "Error: <product>\r\n<Mensaje>\r\n\r\n<Detalles>"
// (or "Información: ..."); with Mostrar the person sees Mensaje alone, and
// when there are details a sentence that says they went to the log. No
// secret reaches either: passwords inside connection strings and account
// statements are blanked out first.
class ZEL_DBCNXMANAGER_EXPORT RegistroDBCnxManager {
 public:
  static void RegistrarError(const QString& Mensaje, const QString& Detalles, bool Mostrar);
  static void RegistrarInformacion(const QString& Mensaje, const QString& Detalles, bool Mostrar);
  static void RegistrarInformacion(const QString& Mensaje) { RegistrarInformacion(Mensaje, QString(), false); }

  // The text with every password value (Password=, Pwd=, IDENTIFIED BY,
  // PASSWORD(...)) replaced by "***".
  static QString SinSecretos(const QString& texto);
};
