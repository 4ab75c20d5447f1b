#include "RegistroFichaTrasladoLite.h"

#include "fichas/FabricaFichas.h"
#include "frmTrasladoLite.h"
#include "registro/Fichas.h"

frmTrasladoLite* RegistroFichaTrasladoLite::Crear(EntornoTrasladoRapido entorno) {
  return new frmTrasladoLite(std::move(entorno));
}

void RegistroFichaTrasladoLite::Registrar() {
  const FabricaFichas::Fabrica otras = FabricaFichas::Actual(frmTrasladoLite::kFicha);
  FabricaFichas::Registrar(frmTrasladoLite::kFicha, [otras](qint32 variante) -> FichaRegistro* {
    if (variante == Fichas::kVarianteLite) return Crear(EntornoTrasladoRapido::DeLaAplicacion());
    return otras ? otras(variante) : nullptr;
  });
}
