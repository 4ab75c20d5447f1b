/*
 * Ties the card's number to a factory that builds a new card, without parent, per request.
 */
#include "materiaprima/ui/RegistroFichasMateriaPrima.h"

#include "fichas/FabricaFichas.h"
#include "materiaprima/ui/frmItemsMateriaPrima.h"

void RegistrarFichasMateriaPrima() {
  FabricaFichas::Registrar(frmItemsMateriaPrima::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmItemsMateriaPrima; });
}
