#include "ui/RegistroFiscal.h"

#include <memory>

#include "RegistroServicios.h"
#include "identity/FabricaIdentidadFiscal.h"

void RegistrarFiscal() {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
}
