/*
 * Makes full service order windows and hooks them into the card factory. Registrar puts a factory
 * in front of the one in place, and Crear asks for the origin each time a window is made, so a
 * change of origin reaches the next window without registering again.
 */
#include "ordenes/ui/RegistroFichaServicio.h"

#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "registro/Fichas.h"
#include "renglones/ui/VentanasRenglonesServicio.h"

namespace {

// A local static is built on first use, so the origin can be set at any point of the program's
// start.
std::function<RegistroFichaServicio::Origen()>& origen() {
  static std::function<RegistroFichaServicio::Origen()> o;
  return o;
}

RegistroFichaServicio::Origen deLaAplicacion() {
  RegistroFichaServicio::Origen o;
  o.db = Core::BaseDatosAplicacion();
  o.ajustes = frmServicio::Ajustes::DeEstacion(Core::EstacionAplicacion());
  return o;
}

}  // namespace

void RegistroFichaServicio::EstablecerOrigen(std::function<Origen()> o) { origen() = std::move(o); }

frmServicio* RegistroFichaServicio::Crear() {
  const Origen o = origen() ? origen()() : deLaAplicacion();
  if (!o.db) return nullptr;
  return new frmServicio(*o.db, o.entorno, o.ajustes);
}

void RegistroFichaServicio::Registrar() {
  // The window adds and changes its lines through these.
  VentanasRenglonesServicio::Instalar();
  // Taken before the new factory goes in, and kept inside it to answer the other variants.
  const FabricaFichas::Fabrica otras = FabricaFichas::Actual(frmServicio::kFicha);
  FabricaFichas::Registrar(frmServicio::kFicha, [otras](qint32 variante) -> FichaRegistro* {
    if (variante == Fichas::kVarianteNormal) return Crear();
    return otras ? otras(variante) : nullptr;
  });
}
