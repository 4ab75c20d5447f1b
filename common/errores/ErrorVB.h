#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include <exception>
#include <string>

// A numbered error as the library's classes raise it to their callers: the
// number callers test (26001, 0x800469A9...), the source ("Zel_Vuzazir." and
// the class name) and a description. Callers that only need to know that
// something failed can catch std::exception; what() carries all three.
//
//   try { reg.setValue(v); }
//   catch (const ErrorVB& e) { if (e.numero == 26001) ... e.descripcion ... }
class ZEL_VUZAZIR_EXPORT ErrorVB : public std::exception {
 public:
  ErrorVB(int numero, QString fuente, QString descripcion);

  const char* what() const noexcept override;

  int numero = 0;
  QString fuente;
  QString descripcion;

 private:
  std::string texto_;
};
