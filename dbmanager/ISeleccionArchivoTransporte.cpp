/*
 * Answers for the file dialog while none is installed, with the empty text that callers read as
 * cancelled.
 */
#include "ISeleccionArchivoTransporte.h"

namespace {
class SinSeleccion : public ISeleccionArchivoTransporte {
 public:
  QString Seleccionar() override { return {}; }
};
}  // namespace

ISeleccionArchivoTransporte::~ISeleccionArchivoTransporte() = default;

std::shared_ptr<ISeleccionArchivoTransporte> ISeleccionArchivoTransporte::CrearRespaldo() {
  return std::make_shared<SinSeleccion>();
}
