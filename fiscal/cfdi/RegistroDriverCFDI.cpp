/*
 * Registers a maker for the electronic-invoice printer type. Each driver gets its own environment
 * and a function that creates a fresh generator whenever the driver calls it.
 */
#include "cfdi/RegistroDriverCFDI.h"

#include <memory>

#include "cfdi/EntornoCFDIPrograma.h"
#include "cfdi/GeneradorCFDI32.h"
#include "cfdi/clsPrinterFiscalInterfaz_MX_CFDI.h"
#include "impresora/FabricaImpresorasFiscales.h"

void RegistrarDriverCFDI() {
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kFacturaElectronica, [] {
    return std::make_unique<clsPrinterFiscalInterfaz_MX_CFDI>(
        std::make_shared<EntornoCFDIPrograma>(), [] { return std::make_unique<GeneradorCFDI32>(); },
        clsPrinterFiscalInterfaz_MX_CFDI::RutaTraza());
  });
}
