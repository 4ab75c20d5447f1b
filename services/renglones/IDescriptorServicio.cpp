/*
 * Default answers of the descriptor form: a request is declined, leaving the caller's texts
 * unchanged.
 */
#include "renglones/IDescriptorServicio.h"

#include "ServicioVecino.h"

bool IDescriptorServicio::PedirDescriptorServicio(QObject*, const QString&, QString&, QString&) { return false; }

QString IDescriptorServicio::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El formulario de descriptores de servicio"));
}
