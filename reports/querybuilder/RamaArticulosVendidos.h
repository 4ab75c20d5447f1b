#pragma once
#include "engine/ConstructorDatosReporte.h"

// The items sold in a period, summed by the sales items table
// (RptTemporal_CantidadItems, whose fill asks the listing options) and
// joined with the item master: one row per item, unit, price list, unit
// price and size pattern (per salesperson and line category when those
// groupings are on):
// - 44, "Ventas - Artículos Vendidos - Cantidades";
// - 47, "Ventas - Artículos Vendidos - Cantidades y Monto", also run by the
//   unattended management e-mail for its day.
// Grouped by department, brand, size pattern or salesperson as chosen. The
// total cost is NULL for a user without right 336. A customer code limits
// the sales to that customer and offers "Hace 3 meses" first.
class RamaArticulosVendidos : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The customer, and the day of an unattended run.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
