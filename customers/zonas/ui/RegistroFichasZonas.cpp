/*
 * Registers the zones look-up and a factory that builds the same card whatever mode is passed.
 */
#include "zonas/ui/RegistroFichasZonas.h"

#include "fichas/FabricaFichas.h"
#include "zonas/ConsultasBusquedaZonas.h"
#include "zonas/ui/frmZonas.h"

void RegistrarFichasZonas() {
  ConsultasBusquedaZonas::Registrar();
  FabricaFichas::Registrar(frmZonas::kFicha, [](qint32) -> FichaRegistro* { return new frmZonas; });
}
