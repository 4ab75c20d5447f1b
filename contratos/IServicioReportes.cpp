#include "IServicioReportes.h"

#include <atomic>

namespace {
class ReportesNoDisponibles : public IServicioReportes {
 public:
  bool Disponible() const override { return false; }
  bool Reporte(const Solicitud&) override { return false; }
};

ReportesNoDisponibles& noDisponibles() {
  static ReportesNoDisponibles s;
  return s;
}
std::atomic<IServicioReportes*> g_servicio{nullptr};
}  // namespace

IServicioReportes& IServicioReportes::actual() {
  IServicioReportes* s = g_servicio.load();
  return s ? *s : noDisponibles();
}

void IServicioReportes::establecer(IServicioReportes* servicio) { g_servicio.store(servicio); }
