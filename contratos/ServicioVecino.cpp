#include "ServicioVecino.h"

#include "mensajes/ServicioMensajes.h"

QString ServicioVecino::textoNoDisponible(const QString& que) {
  return que + QStringLiteral(" no está disponible en esta instalación.");
}

bool ServicioVecino::avisarNoDisponible(const QString& que) {
  ServicioMensajes::MsgBox(textoNoDisponible(que), vb::OKOnly | vb::Exclamation, QStringLiteral("Velmora"));
  return false;
}

bool ServicioVecino::avisarFuncionNoDisponible(const QString& funcion) {
  return avisarNoDisponible(QStringLiteral("La función \"%1\"").arg(funcion));
}
