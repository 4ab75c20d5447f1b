/*
 * Provides the fallback database updater, which runs nothing and reports false, leaving the
 * pending registry value as it is.
 */
#include "actualizacion/IActualizadorBaseDeDatos.h"

namespace {
class ActualizadorNoDisponible : public IActualizadorBaseDeDatos {
 public:
  bool ActualizarDB(const QString&, const VersionPrograma&) override { return false; }
};
}  // namespace

IActualizadorBaseDeDatos::~IActualizadorBaseDeDatos() = default;

std::unique_ptr<IActualizadorBaseDeDatos> IActualizadorBaseDeDatos::NoDisponible() {
  return std::make_unique<ActualizadorNoDisponible>();
}
