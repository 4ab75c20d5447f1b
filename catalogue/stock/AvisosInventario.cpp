/*
 * Shows fixed stock messages through ServicioMensajes and turns the answer, where there is one,
 * into a bool. Nothing is stored or changed here, so acting on the result is left to the caller.
 */
#include "stock/AvisosInventario.h"

#include <QCoreApplication>

#include "mensajes/ServicioMensajes.h"

bool AvisosInventario::AvisarSinPresentaciones(const QString& idUnidad) {
  // With a unit nothing is shown, so the caller can run this check on every line.
  if (!idUnidad.isEmpty()) return true;
  ServicioMensajes::MsgBox(
      QStringLiteral("Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción"),
      vb::Exclamation, QStringLiteral("No se puede seleccionar este Item"));
  return false;
}

bool AvisosInventario::ConfirmarChequeoSeriales() {
  // Only an explicit Yes gives true; any other result of the box counts as a refusal.
  return ServicioMensajes::MsgBox(QStringLiteral("Solo se recomienda hacer esta operación fuera del horario de "
                                                 "jornada\n¿Seguro desea chequear los seriales?"),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  QCoreApplication::applicationName()) == vb::Yes;
}

void AvisosInventario::AvisarSinDepositoRecepcionWeb() {
  ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar un depósito habilitado para la recepción de este pedido.\n\n"
                                          "Si aun no ha habilitado depósitos para recibir pedidos VelmoraWeb, vaya a la "
                                          "ficha Depósitos para configurar los mismos."),
                           vb::Exclamation, QCoreApplication::applicationName());
}
