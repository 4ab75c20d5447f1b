#include "FabricaIntervalos.h"

#include "ServicioVecino.h"

namespace {
class IntervalosNoDisponibles : public IIntervalos {
 public:
  bool form_qryIntervalo(const QString&, QString&, QString&, const QString&, int, const QString&, QDateTime&,
                         QDateTime&, bool, bool) override {
    return ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de intervalos de los reportes"));
  }
};
}  // namespace

std::unique_ptr<IIntervalos> FabricaIntervalos::Crear() const {
  if (crear_) {
    if (auto i = crear_()) return i;
  }
  return std::make_unique<IntervalosNoDisponibles>();
}
