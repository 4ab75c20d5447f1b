/*
 * Without a window Mostrar answers Cancelado, leaves the options and the database alone, and
 * clears recuperarEspacio so that no earlier value passes for a choice.
 */
#include "IVentanaOpcionesMantenimiento.h"

namespace {
class SinVentana : public IVentanaOpcionesMantenimiento {
 public:
  Respuesta Mostrar(OpcionesMantenimiento&, QSqlDatabase&, bool& recuperarEspacio) override {
    recuperarEspacio = false;
    return Respuesta::Cancelado;
  }
};
}  // namespace

IVentanaOpcionesMantenimiento::~IVentanaOpcionesMantenimiento() = default;

std::shared_ptr<IVentanaOpcionesMantenimiento> IVentanaOpcionesMantenimiento::CrearRespaldo() {
  return std::make_shared<SinVentana>();
}
