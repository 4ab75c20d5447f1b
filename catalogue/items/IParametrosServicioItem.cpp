/*
 * Tells the user that the service parameters are not available, ignoring all arguments.
 */
#include "items/IParametrosServicioItem.h"

#include "ServicioVecino.h"

void IParametrosServicioItem::Mostrar(QObject*, clsDB&, const QString&, const QString&, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("Los parámetros de servicio"));
}
