#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// Texts of system error numbers. The programs pass the error numbers of the
// system they were written for (file not found is 2, access denied 5, the
// Internet layer's numbers from 12000 up), so those come from tables of our
// own; any other number is taken as a Linux errno and described by the C
// library. Every text ends in a line break, as the system's texts do.
class ZEL_VUZAZIR_EXPORT TextosErrorSistema {
 public:
  // The text of number e from the messages of module `modulo` (a module
  // name such as "wininet.dll"); empty when the module has no messages of
  // its own or none for that number.
  static QString textoModulo(int e, const QString& modulo);

  // The system's own text for e; empty for an unknown number.
  static QString textoSistema(int e);

  // Only the Linux errno text (Spanish where the system has the
  // translation); empty for a number the C library does not know.
  static QString textoErrno(int e);
};
