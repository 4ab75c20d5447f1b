/*
 * Registers a factory that builds a new scanner window on the application's environment at each
 * call, ignoring its number argument.
 */
#include "mercancia/ui/RegistroFichaEntradaProductos.h"

#include "fichas/FabricaFichas.h"
#include "mercancia/ui/frmEntradaProductos.h"

void RegistrarFichaEntradaProductos() {
  FabricaFichas::Registrar(frmEntradaProductos::kFicha, [](qint32) -> FichaRegistro* {
    return new frmEntradaProductos(EntornoEntradaProductos::DeLaAplicacion());
  });
}
