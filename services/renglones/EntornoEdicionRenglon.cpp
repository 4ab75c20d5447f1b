/*
 * Answers the line editor's questions from the running application. Nothing is stored here: each
 * call asks the workstation, the company data, the rights or the staff assignment again, so a
 * change there shows at the next call.
 */
#include "renglones/EntornoEdicionRenglon.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "seguridad/VendedorAsignado.h"

namespace {
// May be null, so the callers test it: the switches then read as off and the caption falls back to
// a fixed word.
const clsEstacionDeTrabajo* estacion() { return Core::EstacionAplicacion(); }
}  // namespace

QString EntornoEdicionRenglon::ActorServicio() {
  const clsEstacionDeTrabajo* ws = estacion();
  return ws ? ws->ActorServicio() : QStringLiteral("Paciente:");
}

bool EntornoEdicionRenglon::SrvActivarInsumos() {
  const clsEstacionDeTrabajo* ws = estacion();
  return ws && ws->SrvActivarInsumos();
}

bool EntornoEdicionRenglon::SrvActivarFinanciamiento() {
  const clsEstacionDeTrabajo* ws = estacion();
  return ws && ws->SrvActivarFinanciamiento();
}

bool EntornoEdicionRenglon::SrvMenuBoard() {
  const clsEstacionDeTrabajo* ws = estacion();
  return ws && ws->SrvMenuBoard();
}

bool EntornoEdicionRenglon::PermitirAgregarNuevoPrecio() { return Permiso(kPermisoNuevoPrecio, false); }

QString EntornoEdicionRenglon::InventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

QString EntornoEdicionRenglon::PersonalUsuario() { return ::VendedorAsignado::codigo(); }
