/*
 * Gives the card factory a function that returns a new staff window.
 */
#include "personal/ui/RegistroFichaPersonal.h"

#include "fichas/FabricaFichas.h"
#include "personal/ui/frmPersonal.h"

void RegistroFichaPersonal::Registrar() {
  FabricaFichas::Registrar(frmPersonal::kFicha, [](qint32) -> FichaRegistro* { return new frmPersonal; });
}
