/*
 * Ties kFicha to a maker that returns a new frmMostrarPrecio per call.
 */
#include "precios/ui/RegistroFichasPrecioConsulta.h"

#include "fichas/FabricaFichas.h"
#include "precios/ui/frmMostrarPrecio.h"

void RegistrarFichasPrecioConsulta() {
  FabricaFichas::Registrar(frmMostrarPrecio::kFicha, [](qint32) -> FichaRegistro* { return new frmMostrarPrecio; });
}
