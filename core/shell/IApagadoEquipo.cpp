#include "shell/IApagadoEquipo.h"

#include "sistema/EjecucionArchivos.h"

namespace {
// logind powers the machine off (PowerOff), ending every program of the
// session on the way, as the dedicated station's users expect when they
// leave the program.
class ApagadoLogind : public IApagadoEquipo {
 public:
  bool Apagar() override { return EjecucionArchivos().ApagarWindows(1); }
};
}  // namespace

IApagadoEquipo::~IApagadoEquipo() = default;

std::shared_ptr<IApagadoEquipo> IApagadoEquipo::CrearRespaldo() { return std::make_shared<ApagadoLogind>(); }
