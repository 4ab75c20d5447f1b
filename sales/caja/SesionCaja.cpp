/*
 * Builds the session of whoever moves money from the application's workstation, security service
 * and current user, and gives its clock a local fallback.
 */
#include "caja/SesionCaja.h"

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"

QDateTime SesionCaja::Ahora() const {
  QDateTime t = ahora ? ahora() : QDateTime();
  // An unset clock and an invalid server time both fall back to this computer's time.
  return t.isValid() ? t : QDateTime::currentDateTime();
}

SesionCaja SesionCaja::DeLaAplicacion() {
  SesionCaja s;
  if (const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion()) s.idEstacion = ws->idWS();
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  s.idCompania = seguridad->CodigoCompania();
  s.idSedeCompania = seguridad->SedeCompania();
  s.usuario = UsuarioActual::nombre();
  s.ahora = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false); };
  // Copied by value because the lambda outlives this function; the lot looked up stays that of
  // this company and branch.
  const QString compania = s.idCompania, sede = s.idSedeCompania;
  s.loteAbierto = [compania, sede](clsDB& db) {
    return RegistroServicios::obtener<ServiciosNube>()->ObtenerLoteAbierto(db, compania, sede);
  };
  return s;
}
