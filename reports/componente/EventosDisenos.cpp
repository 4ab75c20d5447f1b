/*
 * Keeps one table of hook sets, keyed by the lower-cased design name. Registrar stores a whole
 * set, Agregar chains more hooks onto the set already there, and De gives a copy, so a later
 * change to the table does not reach a set already taken.
 */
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

namespace {
template <typename F>
F encadenar(F antes, F despues) {
  if (!antes) return despues;
  if (!despues) return antes;
  // Both calls get the arguments as named values, not forwarded, so antes cannot move one away
  // before despues receives it.
  return [antes = std::move(antes), despues = std::move(despues)](auto&&... a) {
    antes(a...);
    despues(a...);
  };
}
}  // namespace

void EventosDisenos::Agregar(const QString& diseno, EventosReporte eventos) {
  // A new name gets an empty set here, so Agregar needs no earlier Registrar, and Registrado
  // answers true from then on.
  EventosReporte& e = registro()[diseno.toLower()];
  e.AlIniciar = encadenar(std::move(e.AlIniciar), std::move(eventos.AlIniciar));
  e.AlTerminar = encadenar(std::move(e.AlTerminar), std::move(eventos.AlTerminar));
  e.SinDatos = encadenar(std::move(e.SinDatos), std::move(eventos.SinDatos));
  e.AlIniciarPagina = encadenar(std::move(e.AlIniciarPagina), std::move(eventos.AlIniciarPagina));
  e.AlFormatear = encadenar(std::move(e.AlFormatear), std::move(eventos.AlFormatear));
}

void EventosDisenos::Quitar(const QString& diseno) { registro().remove(diseno.toLower()); }

bool EventosDisenos::Registrado(const QString& diseno) { return registro().contains(diseno.toLower()); }

EventosReporte EventosDisenos::De(const QString& diseno) { return registro().value(diseno.toLower()); }
