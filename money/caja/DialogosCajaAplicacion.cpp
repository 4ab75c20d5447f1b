/*
 * Answers each question of the cash operations by passing it straight to a service of the running
 * program. The class keeps no state, so a call is over once the service returns, and the caller
 * alone decides what a refusal or a cancelled prompt means.
 */
#include "caja/DialogosCajaAplicacion.h"

#include "RegistroServicios.h"
#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "preguntas/PreguntasDocumento.h"
#include "mensajes/ServicioMensajes.h"

bool DialogosCajaAplicacion::Permitido(qint32 permiso, bool avisar) {
  // The register's rights sit in the program's own permission tree, where
  // a group's administrator grants them.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), avisar,
                                                         avisar);
}

bool DialogosCajaAplicacion::PedirMonto(const QString& texto, const Monto& predeterminado, Monto& monto) {
  // Both flags start false and whatever the prompt leaves in them is dropped: the caller gets only
  // the amount and the result.
  bool porcentaje = false, modoT = false;
  return PreguntasDocumento().PedirMonto(monto, predeterminado, texto, porcentaje, modoT);
}

bool DialogosCajaAplicacion::Confirmar(const QString& texto, const QString& titulo, bool error) {
  // The comparison makes every answer other than Yes count as a refusal.
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::DefaultButton2 | (error ? vb::Critical : vb::Exclamation),
                                  titulo) == vb::Yes;
}

void DialogosCajaAplicacion::Avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
}

void DialogosCajaAplicacion::Informar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Information, titulo);
}

void DialogosCajaAplicacion::AbrirGaveta() { Servicio<ServiciosPerifericos>()->AbrirGaveta(true, false); }

void DialogosCajaAplicacion::ActualizarVisor() { Servicio<ServiciosPerifericos>()->Actualizar(); }
