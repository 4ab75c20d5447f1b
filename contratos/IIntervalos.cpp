#include "IIntervalos.h"

#include "ServicioVecino.h"

namespace {
class IntervalosNoDisponibles : public IIntervalos {
 public:
  bool form_qryIntervalo(const QString&, QString&, QString&, const QString&, int, const QString&, QDateTime&,
                         QDateTime&, bool, bool) override {
    return ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de intervalos de los reportes"));
  }
};

IIntervalos::Fabrica& fabrica() {
  static IIntervalos::Fabrica f;
  return f;
}
}  // namespace

IIntervalos::~IIntervalos() = default;

std::unique_ptr<IIntervalos> IIntervalos::crear() {
  if (fabrica()) {
    if (auto i = fabrica()()) return i;
  }
  return std::make_unique<IntervalosNoDisponibles>();
}

void IIntervalos::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
