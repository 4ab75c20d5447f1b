/*
 * Registers the purchases' supplier columns and the factories of both supplier cards, each of
 * which makes a new form per call.
 */
#include "ui/RegistroFichaProveedores.h"

#include "fichas/FabricaFichas.h"
#include "compras/ColumnasProveedorCompras.h"
#include "ui/frmProveedores.h"
#include "ui/frmProveedoresItem.h"

void RegistrarFichaProveedores() {
  // The supplier column of the purchases, for a merge.
  RegistrarColumnasProveedorCompras();
  FabricaFichas::Registrar(frmProveedores::kFicha, [](qint32 modo) -> FichaRegistro* {
    auto* f = new frmProveedores;
    // Any mode other than 1 sets it to false.
    f->DefectoProveedorOcasional = modo == 1;
    return f;
  });
  FabricaFichas::Registrar(frmProveedoresItem::kFicha, [](qint32) -> FichaRegistro* { return new frmProveedoresItem; });
}
