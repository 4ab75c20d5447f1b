/*
 * Creates a new frmStampCheque per call, owned by the caller.
 */
#include "bancos/ui/FabricaVentanaStampCheque.h"

#include "bancos/ui/frmStampCheque.h"

std::unique_ptr<IVentanaChequeFiscal> FabricaVentanaStampCheque::Crear() { return std::make_unique<frmStampCheque>(); }
