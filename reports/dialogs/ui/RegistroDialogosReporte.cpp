/*
 * Connects the report library to its windows. It has to run before a report asks for parameters,
 * since those questions are declined until a handler is installed.
 */
#include "RegistroDialogosReporte.h"

#include <memory>

#include "FabricaIntervalos.h"
#include "RegistroServicios.h"
#include "aplicacion/ConectorModulos.h"
#include "PeticionDepositosCorteQt.h"
#include "PeticionDepositosQt.h"
#include "PeticionSeguimientoServiciosQt.h"
#include "clsZelIntervalos.h"

void RegistrarDialogosReporte() {
  // The factory receives a maker of connectors, not a connector, so clsZelIntervalos obtains a new
  // one for each call.
  RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>([] {
    return std::make_unique<clsZelIntervalos>(
        []() -> std::shared_ptr<IConectorModulos> { return std::make_shared<ConectorModulos>(); });
  }));
  PeticionSeguimientoServiciosQt::Instalar();
  PeticionDepositosQt::Instalar();
  PeticionDepositosCorteQt::Instalar();
}
