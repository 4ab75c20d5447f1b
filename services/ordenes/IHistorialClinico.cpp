/*
 * Default viewer: ignores patient and owner and only gives the not-available notice.
 */
#include "ordenes/IHistorialClinico.h"

#include "ServicioVecino.h"

void IHistorialClinico::Mostrar(const QString&, const QString&, QObject*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El historial clínico"));
}
