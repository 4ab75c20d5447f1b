/*
 * Copies the sales-area texts and command number out of the workstation into a plain struct, so
 * the ribbon rules work from values; a later change in the workstation needs a new copy.
 */
#include "cinta/AreaVentasCinta.h"

#include "estacion/clsEstacionDeTrabajo.h"

AreaVentasCinta AreaVentasCinta::deEstacion(const clsEstacionDeTrabajo& estacion) {
  AreaVentasCinta a;
  a.grupoNombreSingular = estacion.VentanaVentasAreaGrupoNombreSingular();
  a.mesaNombrePlural = estacion.VentanaVentasAreaMesaNombrePlural();
  a.ambienteExplicacion = estacion.VentanaVentasAreaAmbienteExplicacion();
  a.unidadExplicacion = estacion.VentanaVentasAreaUnidadExplicacion();
  a.icono = estacion.VentanaVentasAreaIcono();
  a.iconoNombre = estacion.VentanaVentasAreaIconoNombre();
  a.nombre = estacion.VentanaVentasAreaNombre();
  a.explicacion = estacion.VentanaVentasAreaExplicacion();
  return a;
}
