/*
 * Supplies the running program's answers for the shared order operations, so that order code asks
 * this object instead of reaching for the workstation, the message service or the security service
 * itself. The text prompt and the event log go to those services, while the list, line, amount,
 * mail and option prompts answer as if the user had declined until a derived class overrides them.
 * The methods keep no state here, and a caller's output arguments stay untouched in the declining
 * ones.
 */
#include "ordenes/EntornoServicios.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/AvisoCorreoServicio.h"

QString EntornoServicios::ActorServicio() {
  // Without a workstation object the fixed word is used, so callers get a text ending in a colon
  // in that case too.
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return ws ? ws->ActorServicio() : QStringLiteral("Paciente:");
}

bool EntornoServicios::PedirDescripcion(const QString& titulo, QString& texto) {
  return ServicioMensajes::actual().InputBox(QString(), titulo, texto);
}

bool EntornoServicios::PedirElementoLista(const QString&, const QString&, const QString&, qint32&) { return false; }

bool EntornoServicios::SeleccionarRenglonServicio(const std::vector<qint32>&, qint32&) { return false; }

bool EntornoServicios::PedirMonto(const QString&, Monto&) { return false; }

bool EntornoServicios::RegistrarEvento(clsDB& db, qint32 tipo, const QString& nombreCorto, const QString& descripcion,
                                       qint32 codigoNumerico, qint32 peligrosidad) {
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(tipo, nombreCorto, descripcion, codigoNumerico, QString(),
                                                         peligrosidad, &db);
}

void EntornoServicios::EnviarCorreo(const AvisoCorreoServicio&) {}

qint32 EntornoServicios::PromptOpciones(const QString&, const QStringList&, qint32) { return 0; }

bool EntornoServicios::RegistrarEventoAutorizado(clsDB& db, qint32 tipo, const QString& nombreCorto,
                                                 const QString& descripcion, qint32 codigoNumerico,
                                                 qint32 peligrosidad, const QString& autorizadoPor) {
  // Without an authoriser the call goes through the virtual RegistrarEvento, so a derived class
  // that replaces that method also receives these events. With one, the security service is called
  // directly and that override is bypassed.
  if (autorizadoPor.isEmpty()) return RegistrarEvento(db, tipo, nombreCorto, descripcion, codigoNumerico, peligrosidad);
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(tipo, nombreCorto, descripcion, codigoNumerico, QString(),
                                                         peligrosidad, &db, autorizadoPor);
}
