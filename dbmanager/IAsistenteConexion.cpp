/*
 * Answers in place of the wizard: Mostrar returns false at once and opens nothing.
 */
#include "IAsistenteConexion.h"

namespace {
class SinAsistente : public IAsistenteConexion {
 public:
  bool Mostrar() override { return false; }
};
}  // namespace

IAsistenteConexion::~IAsistenteConexion() = default;

std::shared_ptr<IAsistenteConexion> IAsistenteConexion::CrearRespaldo() { return std::make_shared<SinAsistente>(); }
