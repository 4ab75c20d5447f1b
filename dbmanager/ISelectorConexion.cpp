/*
 * Without a window the preselected position comes back as it was given, not checked against the
 * names.
 */
#include "ISelectorConexion.h"

namespace {
class SinSelector : public ISelectorConexion {
 public:
  int Seleccionar(const QStringList&, int preseleccion) override { return preseleccion; }
};
}  // namespace

ISelectorConexion::~ISelectorConexion() = default;

std::shared_ptr<ISelectorConexion> ISelectorConexion::CrearRespaldo() { return std::make_shared<SinSelector>(); }
