/*
 * Fills three hooks of a GuardadoRenglones with forwarders to the service, description and kitchen
 * code. The lambdas capture nothing, so they outlive Instalar safely; the database, lines and
 * reason arrive with each call. Install them before AgregarRenglones runs.
 */
#include "almacen/PasosGuardadoVenta.h"

#include "almacen/ComandasGuardadoRenglones.h"
#include "almacen/GuardadoRenglones.h"
#include "lineas/clsRenglonFactura.h"
#include "lineas/DescripcionesMultilinea.h"
#include "servicios/ServiciosRenglones.h"

void PasosGuardadoVenta::Instalar(GuardadoRenglones& g) {
  g.VerificarIntegridadInfoCuotaServicios = [](clsDB& db, clsRenglonFactura& r, QString& motivo) {
    return ServiciosRenglones::VerificarIntegridadInfoCuotaServiciosOK(r, db, motivo);
  };
  g.AcomodarDescripcionesMultilinea = [](clsDB& db, clsRenglonFactura& r, QString& motivo) {
    return DescripcionesMultilinea::Acomodar(r, db, motivo);
  };
  g.ComandasPendientes = [](clsDB& db, clsRenglonFactura& r, qint32 idVenta, QString& motivo) {
    return ComandasGuardadoRenglones::PendientesOK(r, db, idVenta, motivo);
  };
}
