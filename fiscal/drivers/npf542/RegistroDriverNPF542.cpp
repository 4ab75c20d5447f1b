/*
 * Gives the factory a creator for kNPF542; each call to it builds a new driver with the default
 * parts.
 */
#include "drivers/npf542/RegistroDriverNPF542.h"

#include <memory>

#include "drivers/npf542/clsPrinterFiscalNPF542.h"
#include "impresora/FabricaImpresorasFiscales.h"

void RegistrarDriverNPF542() {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kNPF542, []() -> std::unique_ptr<IImpresoraFiscal> {
    return std::make_unique<clsPrinterFiscalNPF542>();
  });
}
