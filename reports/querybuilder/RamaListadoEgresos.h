#pragma once
#include "engine/ConstructorDatosReporte.h"

// Report 68, "Compras y Gastos - Listado Egresos": the purchases and
// expenses of a period in the report's company, optionally of one
// supplier, by economic-event type and subtype. A purchase registered from
// a goods entry that was annulled afterwards is no longer an expense and is
// left out.
class RamaListadoEgresos : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Takes no value: the period and the supplier are asked.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
