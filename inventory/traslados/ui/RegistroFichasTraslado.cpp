/*
 * Registers the factories that build the transfer window for its two cards. Three replaceable
 * hooks, held in function-local statics, supply the environment, the lite variant and the final
 * wiring; the registered lambdas read them when a window is asked for, so they may be set after
 * Registrar.
 */
#include "RegistroFichasTraslado.h"

#include "frmTraslado.h"
#include "registro/Fichas.h"

namespace {

FabricaFichas::Fabrica& rapida() {
  static FabricaFichas::Fabrica f;
  return f;
}

RegistroFichasTraslado::Preparar& preparacion() {
  static RegistroFichasTraslado::Preparar p;
  return p;
}

std::function<EntornoTraslado()>& entorno() {
  static std::function<EntornoTraslado()> e;
  return e;
}

EntornoTraslado entornoActual() { return entorno() ? entorno()() : EntornoTraslado::DeLaAplicacion(); }

}  // namespace

void RegistroFichasTraslado::EstablecerEntorno(std::function<EntornoTraslado()> e) { entorno() = std::move(e); }

frmTraslado* RegistroFichasTraslado::Crear(EntornoTraslado entorno, bool diferido) {
  auto* f = new frmTraslado(std::move(entorno));
  // Request mode comes before the preparation hook, which therefore receives a window already in
  // its final mode.
  if (diferido) f->local_InfoAdicional(kFichaSolicitudes);
  if (preparacion()) preparacion()(*f);
  return f;
}

void RegistroFichasTraslado::EstablecerFabricaRapida(FabricaFichas::Fabrica fabrica) { rapida() = std::move(fabrica); }

void RegistroFichasTraslado::EstablecerPreparacion(Preparar preparar) { preparacion() = std::move(preparar); }

void RegistroFichasTraslado::Registrar() {
  FabricaFichas::Registrar(kFichaTraslado, [](qint32 variante) -> FichaRegistro* {
    // Without a quick factory the lite variant gives nullptr instead of falling back to the normal
    // window.
    if (variante == Fichas::kVarianteLite) return rapida() ? rapida()(variante) : nullptr;
    return Crear(entornoActual(), false);
  });
  FabricaFichas::Registrar(kFichaSolicitudes,
                           [](qint32) -> FichaRegistro* { return Crear(entornoActual(), true); });
}

void RegistroFichasTraslado::Quitar() {
  FabricaFichas::Quitar(kFichaTraslado);
  FabricaFichas::Quitar(kFichaSolicitudes);
}
