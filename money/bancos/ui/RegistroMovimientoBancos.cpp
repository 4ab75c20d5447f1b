/*
 * Registers a factory that builds a new bank movements window on every call.
 */
#include "bancos/ui/RegistroMovimientoBancos.h"

#include "bancos/ui/frmMovimientoBancos.h"
#include "fichas/FabricaFichas.h"

void RegistrarMovimientoBancos() {
  FabricaFichas::Registrar(frmMovimientoBancos::kFicha, [](qint32) -> FichaRegistro* { return new frmMovimientoBancos; });
}
