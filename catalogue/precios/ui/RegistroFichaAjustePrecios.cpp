/*
 * Ties the card's kFicha to a maker that returns a new frmAjustePrecioFinal per call.
 */
#include "precios/ui/RegistroFichaAjustePrecios.h"

#include "fichas/FabricaFichas.h"
#include "precios/ui/frmAjustePrecioFinal.h"

void RegistrarFichaAjustePrecios() {
  FabricaFichas::Registrar(frmAjustePrecioFinal::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmAjustePrecioFinal; });
}
