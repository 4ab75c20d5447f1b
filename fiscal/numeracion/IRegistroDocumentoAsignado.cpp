#include "numeracion/IRegistroDocumentoAsignado.h"

namespace {
QString noDisponible() {
  return QStringLiteral("El registro de documentos de venta no está disponible en esta instalación.");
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
