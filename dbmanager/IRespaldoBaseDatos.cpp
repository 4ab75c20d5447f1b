#include "IRespaldoBaseDatos.h"

#include "CadenasDBCnxManager.h"

namespace {
class SinRespaldo : public IRespaldoBaseDatos {
 public:
  bool Respaldar(const QString&, const QString&, const QString&, QString&, QString& error) override {
    error = CadenasDBCnxManager::TextoRecurso(63900);
    return false;
  }
  bool Restaurar(const QString&, const QString&, const QString&, QString& error) override {
    error = CadenasDBCnxManager::TextoRecurso(63900);
    return false;
  }
};
}  // namespace

IRespaldoBaseDatos::~IRespaldoBaseDatos() = default;

std::shared_ptr<IRespaldoBaseDatos> IRespaldoBaseDatos::CrearRespaldo() {
  return std::make_shared<SinRespaldo>();
}
