/*
 * Maps each stock maintenance request to a process code and passes it, with its owner, to the
 * registered ServiciosSincronizacion. The boolean that EjecutarProceso gives back goes unchanged
 * to the caller.
 */
#include "sincronizacion/ui/ServiciosMantenimientoSincronizacion.h"

#include "ServiciosSincronizacion.h"
#include "sincronizacion/ArgumentosProceso.h"

qint32 ServiciosMantenimientoSincronizacion::Codigo(ReparacionCantidades variante) {
  switch (variante) {
    case ReparacionCantidades::ContraSeriales:
      return CodigoProceso::SincronizarCantidad;
    case ReparacionCantidades::Lote:
      return CodigoProceso::SincronizarCantidad2;
    case ReparacionCantidades::TrasTraslado:
      return CodigoProceso::SincronizarCantidad3;
  }
  // Reached only with a value outside the three cases above, which then gets the same code as
  // Lote. Leaving default out of the switch lets the compiler warn when a new enumerator has no
  // case.
  return CodigoProceso::SincronizarCantidad2;
}

bool ServiciosMantenimientoSincronizacion::RepararCantidades(ReparacionCantidades variante, bool modoExpreso,
                                                             QObject* propietario) {
  ServiciosSincronizacion::Proceso p;
  p.codigo = Codigo(variante);
  p.modoExpreso = modoExpreso;
  p.propietario = propietario;
  return Servicio<ServiciosSincronizacion>()->EjecutarProceso(p);
}

bool ServiciosMantenimientoSincronizacion::RecalcularMinimos(QObject* propietario) {
  ServiciosSincronizacion::Proceso p;
  p.codigo = CodigoProceso::RecalcularMinimos;
  p.propietario = propietario;
  return Servicio<ServiciosSincronizacion>()->EjecutarProceso(p);
}
