#include "drivers/epson/RegistroDriverEpson.h"

#include <memory>

#include "drivers/epson/clsPrinterFiscalEPSON.h"
#include "impresora/FabricaImpresorasFiscales.h"

void RegistrarDriverEpson() {
  // Called on the printer's worker thread: the driver's port, trace and
  // clock are born there.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, []() -> std::unique_ptr<IImpresoraFiscal> {
    return std::make_unique<clsPrinterFiscalEPSON>();
  });
}
