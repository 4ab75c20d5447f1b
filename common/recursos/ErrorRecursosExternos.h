#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include <stdexcept>

// A numbered error raised by the resource services, with the source and
// description the callers show or log.
class ZEL_VUZAZIR_EXPORT ErrorRecursosExternos : public std::runtime_error {
 public:
  ErrorRecursosExternos(int numero, const QString& origen, const QString& descripcion);
  ~ErrorRecursosExternos() override;

  int numero() const { return numero_; }
  const QString& origen() const { return origen_; }
  const QString& descripcion() const { return descripcion_; }

  // Numbers the callers compare, as the older platform gave them.
  static constexpr int kAccesoDenegado = 5;
  static constexpr int kFormatoNoValido = 193;
  static constexpr int kErrorAccesoArchivo = 75;
  static constexpr int kRecursoNoEncontrado = 326;

 private:
  int numero_;
  QString origen_;
  QString descripcion_;
};
