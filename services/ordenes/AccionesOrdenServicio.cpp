#include "ordenes/AccionesOrdenServicio.h"

#include "clsDB.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/typeDatosServicio.h"
#include "renglones/clsRenglonServicio.h"

AccionesOrdenServicio::AccionesOrdenServicio(clsDB& db, std::shared_ptr<EntornoServicios> entorno)
    : db_(db), entorno_(std::move(entorno)) {}

bool AccionesOrdenServicio::AjustarPrecioRenglon(IVentanaServicio&, clsRenglonServicio&, qint32) { return false; }

bool AccionesOrdenServicio::CambiarServidoresRenglon(IVentanaServicio&, clsRenglonServicio&, qint32) { return false; }

bool AccionesOrdenServicio::IntercambiarServidorRenglon(IVentanaServicio&, clsRenglonServicio&, qint32) {
  return false;
}

bool AccionesOrdenServicio::ConfirmarClonServicio(IVentanaServicio&) { return false; }

void AccionesOrdenServicio::PrepararClonServicio(typeDatosServicio&) {}

bool AccionesOrdenServicio::PedirCondicionesServicio(IVentanaServicio&, typeDatosServicio&) { return false; }
