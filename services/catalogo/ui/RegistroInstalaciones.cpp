/*
 * Registers a factory that makes a new definition card on each call, and one options service built
 * without a price locator or a callback.
 */
#include "catalogo/ui/RegistroInstalaciones.h"

#include <memory>

#include "RegistroServicios.h"
#include "catalogo/ui/OpcionesInstalacionQt.h"
#include "catalogo/ui/frmDefinicionInstalaciones.h"
#include "fichas/FabricaFichas.h"

void RegistroInstalaciones::Instalar() {
  FabricaFichas::Registrar(frmDefinicionInstalaciones::kFicha,
                           [](qint32) -> FichaRegistro* { return new frmDefinicionInstalaciones; });
  RegistroServicios::Instalar<IOpcionesInstalacion>(std::make_shared<OpcionesInstalacionQt>());
}
