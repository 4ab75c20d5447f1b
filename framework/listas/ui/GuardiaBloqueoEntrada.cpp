#include "listas/ui/GuardiaBloqueoEntrada.h"

#include <QApplication>
#include <QPointer>

#include "ui/BloqueoEntradaAplicacion.h"

namespace {
// One blocker for the whole application; it goes with the application
// object, which releases whatever is still held.
BloqueoEntradaAplicacion* bloqueo() {
  static QPointer<BloqueoEntradaAplicacion> b;
  if (!b && qApp) b = new BloqueoEntradaAplicacion(qApp);
  return b.data();
}
}  // namespace

GuardiaBloqueoEntrada::GuardiaBloqueoEntrada() { bloquear(); }
GuardiaBloqueoEntrada::~GuardiaBloqueoEntrada() { desbloquear(); }

void GuardiaBloqueoEntrada::bloquear() {
  if (auto* b = bloqueo()) b->Bloquear();
}

void GuardiaBloqueoEntrada::desbloquear() {
  if (auto* b = bloqueo()) b->Desbloquear();
}

bool GuardiaBloqueoEntrada::EntradaBloqueada() {
  auto* b = bloqueo();
  return b && b->Bloqueado();
}
