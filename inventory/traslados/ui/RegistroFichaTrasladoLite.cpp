/*
 * Puts the quick window in front of the factory already registered for the card, which goes on
 * serving the other variants.
 */
#include "RegistroFichaTrasladoLite.h"

#include "frmTrasladoLite.h"
#include "registro/Fichas.h"

frmTrasladoLite* RegistroFichaTrasladoLite::Crear(EntornoTrasladoRapido entorno) {
  return new frmTrasladoLite(std::move(entorno));
}

FabricaFichas::Fabrica RegistroFichaTrasladoLite::Fabrica() {
  return [](qint32) -> FichaRegistro* { return Crear(EntornoTrasladoRapido::DeLaAplicacion()); };
}

void RegistroFichaTrasladoLite::Registrar() {
  // Captured by value now; a factory registered for the card later is not consulted, and an empty
  // one gives nullptr.
  const FabricaFichas::Fabrica otras = FabricaFichas::Actual(frmTrasladoLite::kFicha);
  FabricaFichas::Registrar(frmTrasladoLite::kFicha, [otras](qint32 variante) -> FichaRegistro* {
    if (variante == Fichas::kVarianteLite) return Fabrica()(variante);
    return otras ? otras(variante) : nullptr;
  });
}
