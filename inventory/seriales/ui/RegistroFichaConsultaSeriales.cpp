/*
 * Puts a maker of new frmConsultaSeriales cards in FabricaFichas under kFicha and takes it out
 * again by the same number.
 */
#include "seriales/ui/RegistroFichaConsultaSeriales.h"

#include "fichas/FabricaFichas.h"
#include "seriales/ui/frmConsultaSeriales.h"

void RegistroFichaConsultaSeriales::Registrar() {
  FabricaFichas::Registrar(frmConsultaSeriales::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmConsultaSeriales; });
}

void RegistroFichaConsultaSeriales::Quitar() { FabricaFichas::Quitar(frmConsultaSeriales::kFicha); }
