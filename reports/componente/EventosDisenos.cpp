#include "EventosDisenos.h"

#include <QHash>

namespace {
// Registered at start-up on the one user-interface thread, read by runs.
QHash<QString, EventosReporte>& registro() {
  static QHash<QString, EventosReporte> r;
  return r;
}
}  // namespace

void EventosDisenos::Registrar(const QString& diseno, EventosReporte eventos) {
  registro().insert(diseno.toLower(), std::move(eventos));
}

void EventosDisenos::Quitar(const QString& diseno) { registro().remove(diseno.toLower()); }

bool EventosDisenos::Registrado(const QString& diseno) { return registro().contains(diseno.toLower()); }

EventosReporte EventosDisenos::De(const QString& diseno) { return registro().value(diseno.toLower()); }
