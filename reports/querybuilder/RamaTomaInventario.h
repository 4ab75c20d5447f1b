#pragma once
#include "engine/ConstructorDatosReporte.h"

// Report 61, "Inventario - Toma Inventario físico": the quantities counted
// in the physical count by counting area (one area, or every area when the
// count window gives none), with their current cost, in the inventory of
// the report's company scope (every inventory when the scope has none).
// The cost column is there only for a user with right 336; without it the
// column is NULL.
class RamaTomaInventario : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The counting area.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
