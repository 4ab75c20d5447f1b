#pragma once
#include <memory>

#include "RamaReporte1.h"

class ConstructorDatosReporte;

// A branch of builder I made of a data builder of the report's own: the
// branches of the listings and documents prepare the run's context
// themselves (their keys, their declared values, their query), and the
// frame only picks them by the key and binds what they left.
class RamaConstructorReporte1 : public RamaReporte1 {
 public:
  explicit RamaConstructorReporte1(std::shared_ptr<ConstructorDatosReporte> constructor);

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

 private:
  std::shared_ptr<ConstructorDatosReporte> constructor_;
};
