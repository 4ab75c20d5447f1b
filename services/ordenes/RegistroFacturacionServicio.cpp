/*
 * Registers one shared object for each of the two service-order interfaces; Retirar withdraws the
 * same two, so an interface added to one must be added to the other.
 */
#include "ordenes/RegistroFacturacionServicio.h"

#include "RegistroServicios.h"
#include "ordenes/OrdenesServicioVenta.h"
#include "ordenes/SalidaInsumosOrdenServicio.h"

void RegistroFacturacionServicio::Instalar() {
  RegistroServicios::Instalar<IOrdenesServicio>(std::make_shared<OrdenesServicioVenta>());
  RegistroServicios::Instalar<ISalidaInsumosOrdenVenta>(std::make_shared<SalidaInsumosOrdenServicio>());
}

void RegistroFacturacionServicio::Retirar() {
  RegistroServicios::Retirar<IOrdenesServicio>();
  RegistroServicios::Retirar<ISalidaInsumosOrdenVenta>();
}
