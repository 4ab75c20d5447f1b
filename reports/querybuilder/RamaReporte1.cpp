/*
 * Supplies the default parameter declaration, always looked up under module REPORTES.
 */
#include "RamaReporte1.h"

#include "engine/DeclaracionesReportes.h"

DeclaracionParametros RamaReporte1::Declaracion(const QString& clave) const {
  return DeclaracionesReportes::DeClave(QStringLiteral("REPORTES"), clave);
}
