/*
 * Default security answers, built to deny: permission, login, password and administrator checks
 * all come back false. Calls that stand for a visible action warn the user, and background queries
 * only leave a note in ObservadorRespaldos. No method keeps state, so an earlier call never
 * changes a later answer.
 */
#include "ServiciosSeguridad.h"

#include <QCoreApplication>

#include "ObservadorRespaldos.h"
#include "mensajes/ServicioMensajes.h"
#include "ServicioVecino.h"

bool ServiciosSeguridad::VerificarPermiso(qint32, const QString&, const QString&, bool, bool mostrarNegado,
                                          QString* autorizadoPor) {
  // The pointer is optional and defaults to null. Clearing it first keeps a previous authoriser's
  // name from being attached to this refusal.
  if (autorizadoPor) autorizadoPor->clear();
  const QString texto = QStringLiteral(
      "No se puede verificar el permiso de esta acción: la seguridad del sistema no está disponible. La acción no "
      "se realizará.");
  ObservadorRespaldos::anotar(texto);
  // The refusal is noted in either case; mostrarNegado decides only whether the user also sees it,
  // and the result stays false.
  if (mostrarNegado) ServicioMensajes::MsgBox(texto, vb::Exclamation, QCoreApplication::applicationName());
  return false;
}

bool ServiciosSeguridad::IniciarSesionUsuario() {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El inicio de sesión"));
  // The false is explicit, so the login result does not depend on what the notice call returns.
  return false;
}

bool ServiciosSeguridad::ComprobarClaveUsuario(const QString&, const QString&) {
  ObservadorRespaldos::anotar("ServiciosSeguridad::ComprobarClaveUsuario");
  return false;
}

bool ServiciosSeguridad::EstablecerClaveUsuario(const QString&, const QString&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El cambio de contraseña"));
  return false;
}

bool ServiciosSeguridad::CambiarCredencialesUsuarioActual() {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El cambio de contraseña"));
}
// The one yes-or-no query here that answers true: false would claim that the user is known to have
// no password.
bool ServiciosSeguridad::UsuarioTieneClave(const QString&) {
  ObservadorRespaldos::anotar("ServiciosSeguridad::UsuarioTieneClave");
  return true;
}

QDateTime ServiciosSeguridad::FechaHoraServidor(bool) {
  ObservadorRespaldos::anotar("ServiciosSeguridad::FechaHoraServidor");
  // A default-constructed QDateTime is invalid, so callers must check isValid() before comparing
  // or storing it.
  return {};
}

bool ServiciosSeguridad::RegistrarEvento(qint32, const QString&, const QString&, qint32, const QString&, qint32, clsDB*,
                                         const QString&) {
  ObservadorRespaldos::anotar("ServiciosSeguridad::RegistrarEvento");
  return false;
}

bool ServiciosSeguridad::EsUsuarioAdministrador(const QString&) {
  ObservadorRespaldos::anotar("ServiciosSeguridad::EsUsuarioAdministrador");
  return false;
}

bool ServiciosSeguridad::ConfirmarUsoUsuarioDEF() {
  ObservadorRespaldos::anotar("ServiciosSeguridad::ConfirmarUsoUsuarioDEF");
  return false;
}

void ServiciosSeguridad::EditarCredencialesUsuario(QWidget*, const QString&, bool, bool, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de credenciales del usuario"));
}

QString ServiciosSeguridad::ObtenerClaveUsuario(QString&, QString& nombre) {
  ObservadorRespaldos::anotar("ServiciosSeguridad::ObtenerClaveUsuario");
  nombre.clear();
  return {};
}
