#include "almacen/PasosGuardadoVenta.h"

#include "almacen/GuardadoRenglones.h"
#include "lineas/clsRenglonFactura.h"
#include "restaurante/CopiasRenglones.h"
#include "restaurante/LineasRestaurante.h"
#include "servicios/ServiciosRenglones.h"

void PasosGuardadoVenta::Instalar(GuardadoRenglones& g) {
  g.VerificarIntegridadInfoCuotaServicios = [](clsDB& db, clsRenglonFactura& r, QString& motivo) {
    return ServiciosRenglones::VerificarIntegridadInfoCuotaServiciosOK(r, db, motivo);
  };
  g.AcomodarDescripcionesMultilinea = [](clsDB& db, clsRenglonFactura& r, QString& motivo) {
    return CopiasRenglones::AcomodarDescripcionesMultilinea(r, db, motivo);
  };
  g.ComandasPendientes = [](clsDB& db, clsRenglonFactura& r, qint32 idVenta, QString& motivo) {
    return LineasRestaurante::ComandasPendientesOK(r, db, idVenta, motivo);
  };
}
