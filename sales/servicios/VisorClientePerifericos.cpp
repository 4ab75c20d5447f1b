/*
 * Forwards the sale's display entries and the idle switch to the device service, which is looked
 * up again on each call, so this class keeps no pointer or state.
 */
#include "servicios/VisorClientePerifericos.h"

#include "ServiciosPerifericos.h"

void VisorClientePerifericos::EntradaItem(const QString& descripcion, const Monto& importe, const Monto& total,
                                          const Monto& cantidad) {
  // An item goes out as the general entry with type 1.
  Servicio<ServiciosPerifericos>()->EntradaPOS(1, descripcion, importe, total, cantidad);
}

void VisorClientePerifericos::EntradaPOS(int tipo, const QString& texto, const Monto& monto, const Monto& total,
                                         const Monto& cantidad) {
  Servicio<ServiciosPerifericos>()->EntradaPOS(tipo, texto, monto, total, cantidad);
}

// The callers show the idle screen with Actualizar afterwards.
void VisorClientePerifericos::VisorIdle(bool reposo) { Servicio<ServiciosPerifericos>()->VisorIdle(reposo); }
