/*
 * Adapts a report's own data builder to the branch interface: both calls pass straight to the
 * shared builder, which must not be null, with REPORTES as the fixed module.
 */
#include "RamaConstructorReporte1.h"

#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "LlamadaReporte1.h"

RamaConstructorReporte1::RamaConstructorReporte1(std::shared_ptr<ConstructorDatosReporte> constructor)
    : constructor_(std::move(constructor)) {}

DeclaracionParametros RamaConstructorReporte1::Declaracion(const QString& clave) const {
  return constructor_->Declaracion(QStringLiteral("REPORTES"), clave);
}

bool RamaConstructorReporte1::Preparar(LlamadaReporte1& llamada) {
  return constructor_->Preparar(llamada.Reportes(), llamada.Contexto());
}
