#include "IServicioReportes.h"

namespace {
class ReportesNoDisponibles : public IServicioReportes {
 public:
  bool Disponible() const override { return false; }
  bool Reporte(const Solicitud&) override { return false; }
};
}  // namespace

std::shared_ptr<IServicioReportes> IServicioReportes::CrearRespaldo() {
  return std::make_shared<ReportesNoDisponibles>();
}
