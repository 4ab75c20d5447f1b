#include "ui/RegistroFichaProveedores.h"

#include "fichas/FabricaFichas.h"
#include "ui/frmProveedores.h"

void RegistrarFichaProveedores() {
  FabricaFichas::Registrar(frmProveedores::kFicha, [](qint32 modo) -> FichaRegistro* {
    auto* f = new frmProveedores;
    f->DefectoProveedorOcasional = modo == 1;
    return f;
  });
}
