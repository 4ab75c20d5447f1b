/*
 * Answers a backup or restore order with false while no manager is installed; Ejecutar has no
 * error parameter, so the reason, text 63900, goes to RegistrarError instead.
 */
#include "IRespaldoAutomatico.h"

#include "CadenasDBCnxManager.h"
#include "RegistroDBCnxManager.h"

namespace {
class SinRespaldoAutomatico : public IRespaldoAutomatico {
 public:
  bool Ejecutar(const Orden&) override {
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63900), QString(), false);
    return false;
  }
};
}  // namespace

IRespaldoAutomatico::~IRespaldoAutomatico() = default;

std::shared_ptr<IRespaldoAutomatico> IRespaldoAutomatico::CrearRespaldo() {
  return std::make_shared<SinRespaldoAutomatico>();
}
