/*
 * Refuses each installer while no verifier is installed: without looking at the file or the
 * signature, it puts text 63901 in motivo and returns false.
 */
#include "IVerificadorPublicacion.h"

#include "CadenasDBCnxManager.h"

namespace {
class SinVerificador : public IVerificadorPublicacion {
 public:
  bool Verificar(const QString&, const QByteArray&, QString& motivo) override {
    motivo = CadenasDBCnxManager::TextoRecurso(63901);
    return false;
  }
};
}  // namespace

IVerificadorPublicacion::~IVerificadorPublicacion() = default;

std::shared_ptr<IVerificadorPublicacion> IVerificadorPublicacion::CrearRespaldo() {
  return std::make_shared<SinVerificador>();
}
