/*
 * Opens the touch window supplied by the installed service, waits for Mostrar to return and hands
 * the chosen key and its companion value back through the reference parameters.
 */
#include "busqueda/basBusquedaTouch.h"

#include <limits>

#include "busqueda/ServiciosBusquedaTouch.h"
#include "ServicioVecino.h"

bool basBusquedaTouch::BusquedaTouch(QString& ElementoSeleccionado, qint32 ModoBusquedaTouch, QObject* FormOrigen,
                                     QString& ElementoSecundario) {
  // Cleared before the range check, so an early return, as for mode 40000 against the 16-bit
  // maximum of 32767, can't leave an old key looking like a choice.
  ElementoSeleccionado.clear();
  // The window takes its mode as a 16-bit number; no caller passes more.
  if (ModoBusquedaTouch < std::numeric_limits<qint16>::min() || ModoBusquedaTouch > std::numeric_limits<qint16>::max())
    return false;
  std::unique_ptr<IVentanaBusquedaTouch> v = Servicio<ServiciosBusquedaTouch>()->CrearVentana();
  if (!v) return ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda táctil"));
  v->ModoBusquedaTouch(static_cast<qint16>(ModoBusquedaTouch));
  v->Mostrar(FormOrigen);
  if (!v->ElementoSeleccionado().isEmpty()) {
    ElementoSeleccionado = v->ElementoSeleccionado();
    ElementoSecundario = v->ElementoSecundarioSeleccionado();
  }
  return !ElementoSeleccionado.isEmpty();
}
