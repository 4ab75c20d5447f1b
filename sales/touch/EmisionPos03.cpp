/*
 * Decides from the values handed in, keeping no state, whether a stored sale may be issued; the
 * first check in Decidir that applies wins.
 */
#include "touch/EmisionPos03.h"

bool EmisionPos03::ClienteReal(const QString& idCliente) {
  const QString c = idCliente.trimmed();
  // "DEF" is the walk-in customer in any case, so " def " is not real.
  return !c.isEmpty() && c.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) != 0;
}

EmisionPos03::Inicio EmisionPos03::Decidir(const Estado& e) {
  if (e.Agregar || (e.HuboComa && e.NoEmitirConComa)) return Inicio::NoEmitir;
  if (e.TotalCero) return Inicio::TotalCero;
  if (!e.PermisoEmitir && !ClienteReal(e.Cliente)) return Inicio::PedirCliente;
  return Inicio::Emitir;
}
