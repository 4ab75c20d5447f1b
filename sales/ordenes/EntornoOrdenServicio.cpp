/*
 * Answers from the running application: rights and the clock come from the security service,
 * company and branch from the company service, and the workstation's switches from the station
 * object. That station is looked up on each call and may be null; the switches then read false and
 * the person served is called "Paciente". Nothing is kept here between calls.
 */
#include "ordenes/EntornoOrdenServicio.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

bool EntornoOrdenServicio::Permiso(qint32 permiso, bool mostrarNegado) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), false, mostrarNegado);
}

// The null test comes first, so a missing station answers false and is not dereferenced.
bool EntornoOrdenServicio::SrvMarcarNuevoAbierto() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->SrvMarcarNuevoAbierto();
}

bool EntornoOrdenServicio::ServicioAgendaManual() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->ServicioAgendaManual();
}

bool EntornoOrdenServicio::CapHistoria() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->CapHistoria();
}

QString EntornoOrdenServicio::ActorServicioSinDosPuntos() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws ? ws->ActorServicioSinDosPuntos() : QStringLiteral("Paciente");
}

QDateTime EntornoOrdenServicio::FechaHoraServidor() { return Servicio<ServiciosSeguridad>()->FechaHoraServidor(false); }

QString EntornoOrdenServicio::NombreProducto() { return Seguridad::NombreProducto(); }

QString EntornoOrdenServicio::Compania() { return Servicio<ServiciosCompania>()->DatosCompania().idCompania; }

QString EntornoOrdenServicio::Sede() { return Servicio<ServiciosCompania>()->DatosCompania().idCompaniaSede; }
