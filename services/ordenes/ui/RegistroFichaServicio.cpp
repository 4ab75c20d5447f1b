#include "ordenes/ui/RegistroFichaServicio.h"

#include "nucleo/Core.h"
#include "ordenes/ui/frmServicio.h"
#include "registro/Fichas.h"

frmServicio* RegistroFichaServicio::Crear() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return nullptr;
  return new frmServicio(*db, nullptr, frmServicio::Ajustes::DeEstacion(Core::EstacionAplicacion()));
}

void RegistroFichaServicio::Registrar() {
  const FabricaFichas::Fabrica otras = FabricaFichas::Actual(frmServicio::kFicha);
  FabricaFichas::Registrar(frmServicio::kFicha, [otras](qint32 variante) -> FichaRegistro* {
    if (variante == Fichas::kVarianteNormal) return Crear();
    return otras ? otras(variante) : nullptr;
  });
}
