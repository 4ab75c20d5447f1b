/*
 * Answers questions about the installation from the running application, putting a usable default
 * in place of a missing workstation, clock reading or date mask. Each method looks its source up
 * again on every call and keeps no state, so a change in the application shows at the next call.
 */
#include "EntornoClinica.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "FormatoRIF.h"
#include "IInfoFiscalCliente.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

clsDB* EntornoClinica::BaseDatos() { return Core::BaseDatosAplicacion(); }

QString EntornoClinica::ActorServicio() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  // An empty name also gets the default here, while the version without the colon returns the
  // workstation's text even when it is empty.
  return ws && !ws->ActorServicio().isEmpty() ? ws->ActorServicio() : QStringLiteral("Paciente:");
}

QString EntornoClinica::ActorServicioSinDosPuntos() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws ? ws->ActorServicioSinDosPuntos() : QStringLiteral("Paciente");
}

qint32 EntornoClinica::SrvTipoActorServicio() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  const qint32 t = ws ? ws->SrvTipoActorServicio() : 0;
  // Values outside 0 to 2 are read as 0: a stored 3 or -1 gives 0, and 2 stays 2.
  return t >= 0 && t <= 2 ? t : 0;
}

bool EntornoClinica::CapHistoria() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws && ws->CapHistoria();
}

QString EntornoClinica::Usuario() { return UsuarioActual::nombre(); }

QDateTime EntornoClinica::FechaHoraServidor() {
  const QDateTime t = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return t.isValid() ? t : QDateTime::currentDateTime();
}

QString EntornoClinica::NombreProducto() { return Seguridad::NombreProducto(); }

QString EntornoClinica::MascaraFecha() {
  // Each link may be missing: no application, no settings object or an empty mask all lead to the
  // fixed mask below.
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFecha.isEmpty()) return z->sDefaultMascaraFecha;
  return QStringLiteral("dd-mmm-yy Hh:Nn");
}

std::unique_ptr<IInfoFiscalCliente> EntornoClinica::InfoFiscal() {
  QString pais;
  return FormatoRIF::InfoFiscalCliente(pais);
}
