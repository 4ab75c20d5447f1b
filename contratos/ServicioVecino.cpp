#include "ServicioVecino.h"

#include "ObservadorRespaldos.h"
#include "mensajes/ServicioMensajes.h"

namespace {

QString texto(const QString& que) { return que + QStringLiteral(" no está disponible en esta instalación."); }

}  // namespace

QString ServicioVecino::textoNoDisponible(const QString& que) {
  const QString t = texto(que);
  ObservadorRespaldos::anotar(t);
  return t;
}

bool ServicioVecino::avisarNoDisponible(const QString& que) {
  const QString t = texto(que);
  ObservadorRespaldos::anotar(t);
  ServicioMensajes::MsgBox(t, vb::OKOnly | vb::Exclamation, QStringLiteral("Velmora"));
  return false;
}

bool ServicioVecino::avisarFuncionNoDisponible(const QString& funcion) {
  return avisarNoDisponible(QStringLiteral("La función \"%1\"").arg(funcion));
}
