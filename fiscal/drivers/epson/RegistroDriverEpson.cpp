#include "drivers/epson/RegistroDriverEpson.h"

#include <memory>

#include "drivers/epson/MantenimientoEPSON.h"
#include "drivers/epson/clsPrinterFiscalEPSON.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "mantenimiento/RegistroMantenimientoImpresoraFiscal.h"

void RegistrarDriverEpson() {
  // Called on the printer's worker thread: the driver's port, trace and
  // clock are born there.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, []() -> std::unique_ptr<IImpresoraFiscal> {
    return std::make_unique<clsPrinterFiscalEPSON>();
  });
  // Reset, the clock and its Z report go through a driver of their own.
  RegistroMantenimientoImpresoraFiscal::Registrar(
      TipoImpresoraFiscal::kEpson, []() -> std::unique_ptr<IMantenimientoImpresoraFiscal> {
        return std::make_unique<MantenimientoEPSON>(std::make_unique<clsPrinterFiscalEPSON>());
      });
}
