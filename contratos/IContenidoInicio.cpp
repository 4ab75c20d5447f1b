#include "IContenidoInicio.h"

namespace {
class ContenidoVacio : public IContenidoInicio {
 public:
  void RefrescarContenido() override {}
  QString CanvasCompleto(qint32) override { return {}; }
};

IContenidoInicio::Fabrica& fabrica() {
  static IContenidoInicio::Fabrica f;
  return f;
}
}  // namespace

IContenidoInicio::~IContenidoInicio() = default;

std::unique_ptr<IContenidoInicio> IContenidoInicio::crear() {
  if (fabrica()) {
    if (auto c = fabrica()()) return c;
  }
  return std::make_unique<ContenidoVacio>();
}

void IContenidoInicio::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
