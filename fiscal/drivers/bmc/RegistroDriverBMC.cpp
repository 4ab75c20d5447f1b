#include "drivers/bmc/RegistroDriverBMC.h"

#include "drivers/bmc/ImpresoraBMC.h"
#include "impresora/FabricaImpresorasFiscales.h"

void RegistrarDriverBMC() {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [] { return ImpresoraBMC::Crear(); });
}
