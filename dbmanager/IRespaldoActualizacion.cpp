/*
 * Refuses both backup and restore while no real implementation is installed: each call puts
 * resource text 63900 in error and returns false, with archivo left untouched, so the caller finds
 * the reason in error.
 */
#include "IRespaldoActualizacion.h"

#include "CadenasDBCnxManager.h"

namespace {
class SinRespaldo : public IRespaldoActualizacion {
 public:
  bool Respaldar(const QString&, const QString&, QString&, QString& error) override {
    error = CadenasDBCnxManager::TextoRecurso(63900);
    return false;
  }
  bool Restaurar(const QString&, const QString&, const QString&, QString& error) override {
    error = CadenasDBCnxManager::TextoRecurso(63900);
    return false;
  }
};
}  // namespace

IRespaldoActualizacion::~IRespaldoActualizacion() = default;

std::shared_ptr<IRespaldoActualizacion> IRespaldoActualizacion::CrearRespaldo() {
  return std::make_shared<SinRespaldo>();
}
