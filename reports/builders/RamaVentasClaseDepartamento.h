#pragma once
#include "querybuilder/RamaReporte1.h"

// Report 101, "Ventas - SUB Clases": the section of the daily sales summary
// (report 5) that sums the valid, live lines of the period's sales per class
// of the items' department, sold and returned quantities apart
// (EsDevolucion 1 sold, 0 returned). It asks nothing: the summary hands it
// the period and the cash register as typed values (PeriodoSeccionResumen);
// the sales are those of the report's company, realised or collected in
// advance, not voided, created in the period, and when a register is given
// those with a live cash movement at it. Cost and profit are selected only
// for a user who holds right 336; without it the columns do not exist.
class RamaVentasClaseDepartamento : public RamaReporte1 {
 public:
  // The summary's period and register.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;
};
