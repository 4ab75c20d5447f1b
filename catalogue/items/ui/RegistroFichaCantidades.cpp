/*
 * Gives the card factory a function that returns a new frmCantidades per call.
 */
#include "items/ui/RegistroFichaCantidades.h"

#include "fichas/FabricaFichas.h"
#include "items/ui/frmCantidades.h"

void RegistrarFichaCantidades() {
  FabricaFichas::Registrar(frmCantidades::kFicha, [](qint32) -> FichaRegistro* { return new frmCantidades; });
}
