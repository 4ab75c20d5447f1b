/*
 * Refuses both steps with the same not-available text, so a caller that honours a false Preparar
 * stops before it opens a transaction.
 */
#include "numeracion/IRegistroDocumentoAsignado.h"

#include "ServicioVecino.h"

namespace {
QString noDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El registro de documentos de venta"));
}
}  // namespace

bool IRegistroDocumentoAsignado::Preparar(Solicitud&, QString& motivo) {
  motivo = noDisponible();
  return false;
}

bool IRegistroDocumentoAsignado::Registrar(clsDB&, const Solicitud&, QString& motivo) {
  motivo = noDisponible();
  return false;
}
