#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include <stdexcept>

// A failure raised with a number, a source and a description, as the
// library's classes report them to their callers (callers compare the number,
// show the description and log the source).
class ZEL_VUZAZIR_EXPORT ErrorNumerado : public std::runtime_error {
 public:
  ErrorNumerado(long numero, const QString& fuente, const QString& descripcion);

  long numero() const noexcept { return numero_; }
  const QString& fuente() const noexcept { return fuente_; }
  const QString& descripcion() const noexcept { return descripcion_; }

  // Numbers the run time uses for the failures the library reports itself.
  static constexpr long kArchivoNoEncontrado = 53;
  static constexpr long kErrorAccesoArchivo = 75;

 private:
  long numero_;
  QString fuente_;
  QString descripcion_;
};
