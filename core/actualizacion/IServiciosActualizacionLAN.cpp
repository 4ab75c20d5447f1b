/*
 * Provides fallback LAN update services, so callers can use the interface without testing for a
 * null pointer.
 */
#include "actualizacion/IServiciosActualizacionLAN.h"

namespace {
class ServiciosNoDisponibles : public IServiciosActualizacionLAN {
 public:
  // The output arguments stay as the caller passed them; only the false result tells that nothing
  // was read.
  bool LeerVersionPublicada(const VersionPrograma&, VersionPrograma&, QString&) override { return false; }
  bool Descargar(const QString&, const QString&, const QString&, QString&) override { return false; }
  void RegistrarEvento(int, const QString&, const QString&) override {}
  bool EsSQLAzure() override { return false; }
};
}  // namespace

IServiciosActualizacionLAN::~IServiciosActualizacionLAN() = default;

std::unique_ptr<IServiciosActualizacionLAN> IServiciosActualizacionLAN::NoDisponibles() {
  return std::make_unique<ServiciosNoDisponibles>();
}
