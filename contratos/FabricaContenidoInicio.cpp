#include "FabricaContenidoInicio.h"

namespace {
class ContenidoVacio : public IContenidoInicio {
 public:
  void RefrescarContenido() override {}
  QString CanvasCompleto(qint32) override { return {}; }
};
}  // namespace

std::unique_ptr<IContenidoInicio> FabricaContenidoInicio::Crear() const {
  if (crear_) {
    if (auto c = crear_()) return c;
  }
  return std::make_unique<ContenidoVacio>();
}
