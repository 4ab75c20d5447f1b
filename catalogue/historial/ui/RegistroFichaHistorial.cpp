/*
 * Ties the history card's number to a factory making a fresh frmHistorial.
 */
#include "historial/ui/RegistroFichaHistorial.h"

#include "fichas/FabricaFichas.h"
#include "historial/ui/frmHistorial.h"

void RegistrarFichaHistorial() {
  FabricaFichas::Registrar(frmHistorial::kFicha, [](qint32) -> FichaRegistro* { return new frmHistorial; });
}
