/*
 * Builds the not-available messages in one place, so that shown or merely returned, each text also
 * reaches the watcher.
 */
#include "ServicioVecino.h"

#include "ObservadorRespaldos.h"
#include "mensajes/ServicioMensajes.h"

QString ServicioVecino::textoNoDisponible(const QString& que) {
  const QString t = que + QStringLiteral(" no está disponible en esta instalación.");
  ObservadorRespaldos::anotar(t);
  return t;
}

// The constant false lets a fallback warn and report failure in one return statement.
bool ServicioVecino::avisarNoDisponible(const QString& que) {
  ServicioMensajes::MsgBox(textoNoDisponible(que), vb::OKOnly | vb::Exclamation, QStringLiteral("Velmora"));
  return false;
}

bool ServicioVecino::avisarFuncionNoDisponible(const QString& funcion) {
  return avisarNoDisponible(QStringLiteral("La función \"%1\"").arg(funcion));
}
