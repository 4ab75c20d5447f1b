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

IApagadoEquipo*& instalado() {
  static IApagadoEquipo* a = nullptr;
  return a;
}
}  // namespace

IApagadoEquipo::~IApagadoEquipo() = default;

IApagadoEquipo& IApagadoEquipo::actual() {
  static ApagadoLogind logind;
  return instalado() ? *instalado() : logind;
}

void IApagadoEquipo::establecer(IApagadoEquipo* apagado) { instalado() = apagado; }
