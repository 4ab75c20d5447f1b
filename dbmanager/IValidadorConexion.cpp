/*
 * Runs the connection checks and tells their combined text in one message when at least one is not
 * Correcto; otherwise nothing is shown. A restore is refused with a message.
 */
#include "IValidadorConexion.h"

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "ValidacionConexion.h"
#include "mensajes/ServicioMensajes.h"

IValidadorConexion::~IValidadorConexion() = default;

bool IValidadorConexion::ValidarConexion(const QString& cadena, const QString&) {
  const ValidacionConexion::Resultado r = ValidacionConexion::ValidarConexion(cadena);
  bool avisos = false;
  // One check off Correcto is enough for the message, but r.valida alone decides the answer: a
  // valid connection with a warning gets the Information icon and true.
  for (const auto& c : r.comprobaciones) avisos = avisos || c.nivel != ValidacionConexion::Nivel::Correcto;
  // Failures stop the wizard; warnings are told and the connection stands.
  if (avisos)
    ServicioMensajes::MsgBox(r.texto(), r.valida ? vb::Information : vb::Exclamation,
                             EstadoDBCnxManager::actual().NombreProducto);
  return r.valida;
}

bool IValidadorConexion::RestaurarRespaldo(const QString&, const QString&) {
  ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(36901) + QStringLiteral(" (RestaurarRespaldo)"),
                           vb::Information, EstadoDBCnxManager::actual().NombreProducto);
  return false;
}
