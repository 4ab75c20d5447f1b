/*
 * Hooks the simplified order window into the card factory and can take it out again. The
 * connection, the prompts and the earlier factory live in local statics shared by all the methods.
 * The first two are looked up whenever a window is made, so setting them after Registrar still
 * affects later windows.
 */
#include "ordenes/ui/RegistroFichaServicioLite.h"

#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "ordenes/ui/frmServicioLite.h"
#include "registro/Fichas.h"
#include "renglones/ui/VentanasRenglonesServicio.h"

namespace {

std::function<clsDB*()>& baseDatos() {
  static std::function<clsDB*()> b;
  return b;
}

std::function<std::shared_ptr<EntornoClinicaServicios>()>& entorno() {
  static std::function<std::shared_ptr<EntornoClinicaServicios>()> e;
  return e;
}

FabricaFichas::Fabrica& anterior() {
  static FabricaFichas::Fabrica f;
  return f;
}

}  // namespace

void RegistroFichaServicioLite::EstablecerBaseDatos(std::function<clsDB*()> db) { baseDatos() = std::move(db); }

void RegistroFichaServicioLite::EstablecerEntorno(std::function<std::shared_ptr<EntornoClinicaServicios>()> e) {
  entorno() = std::move(e);
}

void RegistroFichaServicioLite::Registrar() {
  // The window adds and changes its lines through these.
  VentanasRenglonesServicio::Instalar();
  // Saved before the new factory replaces it: the lambda passes the other variants to it, and
  // Quitar puts it back.
  anterior() = FabricaFichas::Actual(kFicha);
  FabricaFichas::Registrar(kFicha, [](qint32 variante) -> FichaRegistro* {
    if (variante != Fichas::kVarianteLite) return anterior() ? anterior()(variante) : nullptr;
    clsDB* db = baseDatos() ? baseDatos()() : Core::BaseDatosAplicacion();
    return db ? new frmServicioLite(*db, entorno() ? entorno()() : nullptr) : nullptr;
  });
}

void RegistroFichaServicioLite::Quitar() {
  // Without an earlier factory there is nothing to put back, so the card's entry is removed. The
  // saved one is cleared only after it has been used.
  if (anterior()) FabricaFichas::Registrar(kFicha, anterior());
  else FabricaFichas::Quitar(kFicha);
  anterior() = nullptr;
}
