/*
 * Creates the serial collection of a sale line and registers this module's implementations in
 * RegistroServicios under the interfaces that other code asks for. Instalar and Retirar handle the
 * same five interfaces and have to stay in step.
 */
#include "seriales/FabricaRenglonSeriales.h"

#include "ISerialesChequeo.h"
#include "RegistroServicios.h"
#include "seriales/AlmacenSeriales.h"
#include "seriales/ColeccionSerialesVenta.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/SerialesChequeo.h"
#include "seriales/SerialesExistenciaDB.h"
#include "seriales/SerialesMercanciaColeccion.h"
#include "servicios/IAlmacenSeriales.h"

std::shared_ptr<IRenglonSeriales> FabricaRenglonSeriales::Crear() {
  auto c = std::make_shared<ColeccionSerialesVenta>();
  // The kind is set before the collection is handed out, so the caller receives it ready for a
  // sale.
  c->SetOrigenFormulario(DocumentoSerial::kVenta);
  return c;
}

void FabricaRenglonSeriales::Instalar() {
  RegistroServicios::Instalar<IFabricaRenglonSeriales>(std::make_shared<FabricaRenglonSeriales>());
  RegistroServicios::Instalar<IAlmacenSeriales>(std::make_shared<AlmacenSeriales>());
  RegistroServicios::Instalar<ISerialesChequeo>(std::make_shared<SerialesChequeo>());
  RegistroServicios::Instalar<SerialesMercancia::Fabrica>(std::make_shared<SerialesMercanciaColeccion::Fabrica>());
  RegistroServicios::Instalar<SerialesExistencia>(std::make_shared<SerialesExistenciaDB>());
}

// A service added to Instalar needs its line here too, or it would stay registered after the
// withdrawal.
void FabricaRenglonSeriales::Retirar() {
  RegistroServicios::Retirar<IFabricaRenglonSeriales>();
  RegistroServicios::Retirar<IAlmacenSeriales>();
  RegistroServicios::Retirar<ISerialesChequeo>();
  RegistroServicios::Retirar<SerialesMercancia::Fabrica>();
  RegistroServicios::Retirar<SerialesExistencia>();
}
