/*
 * Keeps one table from card number to panel factory; Crear runs the factory on each call, so
 * panels are not shared.
 */
#include "tablas/ui/PanelesFichaTipo2.h"

#include <QHash>

#include "tablas/ui/PanelFichaTipo2.h"

namespace {
// Built on first use, so registering does not depend on the order in which static objects are
// initialised.
QHash<qint32, PanelesFichaTipo2::Fabrica>& mapa() {
  static QHash<qint32, PanelesFichaTipo2::Fabrica> m;
  return m;
}
}  // namespace

bool PanelesFichaTipo2::Registrar(qint32 Ficha, Fabrica fabrica) {
  if (!fabrica) return false;
  mapa().insert(Ficha, std::move(fabrica));
  return true;
}

void PanelesFichaTipo2::Quitar(qint32 Ficha) { mapa().remove(Ficha); }

bool PanelesFichaTipo2::Registrado(qint32 Ficha) { return mapa().contains(Ficha); }

PanelFichaTipo2* PanelesFichaTipo2::Crear(qint32 Ficha) {
  const auto it = mapa().constFind(Ficha);
  return it == mapa().constEnd() ? nullptr : (*it)();
}
