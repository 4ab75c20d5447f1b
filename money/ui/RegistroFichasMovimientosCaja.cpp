/*
 * Gives the card factory a creator for each of the two cash movement cards; each call makes a new
 * card and ignores its integer argument.
 */
#include "ui/RegistroFichasMovimientosCaja.h"

#include "fichas/FabricaFichas.h"
#include "ui/frmAgregarEntradaCaja.h"
#include "ui/frmAgregarMovimientoCaja.h"

void RegistrarFichasMovimientosCaja() {
  FabricaFichas::Registrar(frmAgregarMovimientoCaja::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAgregarMovimientoCaja; });
  FabricaFichas::Registrar(frmAgregarEntradaCaja::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAgregarEntradaCaja; });
}
