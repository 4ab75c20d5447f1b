/*
 * Tells the card factory how to build these cards, so that each can be opened by its number alone.
 */
#include "departamentos/ui/RegistroFichasDepartamentos.h"

#include "departamentos/ui/frmCategorias.h"
#include "departamentos/ui/frmCategoriasRenglones.h"
#include "departamentos/ui/frmClasesDepartamentos.h"
#include "departamentos/ui/frmDepartamentos.h"
#include "fichas/FabricaFichas.h"

// Each lambda ignores its argument and returns a new card without a parent, so its lifetime is up
// to the receiver.
void RegistrarFichasDepartamentos() {
  FabricaFichas::Registrar(frmDepartamentos::kFicha, [](qint32) -> FichaRegistro* { return new frmDepartamentos; });
  FabricaFichas::Registrar(frmCategorias::kFicha, [](qint32) -> FichaRegistro* { return new frmCategorias; });
  FabricaFichas::Registrar(frmCategoriasRenglones::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmCategoriasRenglones; });
  FabricaFichas::Registrar(frmClasesDepartamentos::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmClasesDepartamentos; });
}
