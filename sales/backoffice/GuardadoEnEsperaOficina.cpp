/*
 * Puts the save steps, supplied as callbacks, in a fixed order and stops at the first refusal, so
 * nothing is prepared or stored before the checks pass.
 */
#include "backoffice/GuardadoEnEsperaOficina.h"

namespace {

// A check left empty counts as passed.
bool Paso(const std::function<bool()>& f) { return !f || f(); }

}  // namespace

GuardadoEnEsperaOficina::Resultado GuardadoEnEsperaOficina::Guardar(const Venta& v, bool reabrir, bool noBorrador,
                                                                    const Pasos& p) {
  if (v.cobroAdelantado) return Resultado::CobroAdelantado;
  if (!Paso(p.PrecioPorDebajoDelCostoOK) || !Paso(p.ExistenciaInventarioOK) || !Paso(p.ClienteYVendedorOK))
    return Resultado::NoGuardado;
  if (v.renglones <= 0) {
    if (p.Avisar) p.Avisar(kSinRenglones);
    return Resultado::NoGuardado;
  }
  if (p.PrepararDatos) p.PrepararDatos(EsBorrador(v, noBorrador));
  // Unlike a check, an empty save step counts as a failure.
  if (!p.Guardar || !p.Guardar()) return Resultado::NoGuardado;
  if (reabrir && p.Reabrir) p.Reabrir();
  return Resultado::Guardado;
}
