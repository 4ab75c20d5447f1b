/*
 * Loads an order and its lines on the caller's connection and has the line collection post the
 * exit of the supplies, handing a failure back as text in razon instead of showing it.
 */
#include "ordenes/SalidaInsumosOrdenServicio.h"

#include "clsDB.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/EntornoServicios.h"
#include "renglones/clsRenglonServicio.h"

SalidaInsumosOrdenServicio::SalidaInsumosOrdenServicio(std::shared_ptr<EntornoServicios> entorno)
    : entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoServicios>()) {}

bool SalidaInsumosOrdenServicio::DarSalidaInsumosOrden(clsDB& db, qint32 idOrden, QString& razon) {
  typeDatosServicio d;
  if (!CargarServicio(db, idOrden, d)) {
    razon = QStringLiteral("No se pudo leer la orden de servicios %1.").arg(idOrden);
    return false;
  }
  clsRenglonServicio renglones(db, entorno_);
  if (!renglones.CargarRenglones(d) || !renglones.SalidaInsumos(false)) {
    // The collection's own reason is preferred; the general text covers a failure that left none.
    razon = renglones.Motivo().isEmpty()
                ? QStringLiteral("No se pudo dar salida a los insumos de la orden de servicios %1.").arg(idOrden)
                : renglones.Motivo();
    return false;
  }
  return true;
}
