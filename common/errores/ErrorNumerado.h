#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include <stdexcept>

// A numbered run-time error with its source and description, the way the
// library's classes raise failures to their callers (the callers compare the
// number and show the description).
class ZEL_VUZAZIR_EXPORT ErrorNumerado : public std::runtime_error {
 public:
  ErrorNumerado(int numero, QString fuente, QString descripcion);

  int numero() const noexcept { return numero_; }
  const QString& fuente() const noexcept { return fuente_; }
  const QString& descripcion() const noexcept { return descripcion_; }

 private:
  int numero_;
  QString fuente_;
  QString descripcion_;
};
