#pragma once
#include <QDateTime>

#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaReporte1.h"

class AlcanceCompania;
class clsSQLSyntaxEngine;

// Report 102, "Ventas - Facturación por Artículo y Cliente": one row per
// invoiced line of a period, with the sale's order number, salesperson,
// customer, item and document. The period is asked through the interval
// dialog on the document date; the documents are invoices (type 0) and
// documents of type 6 of realised, not voided sales of the report's
// company, a sale with both counted once per document. Removed lines are
// left out. Rows come by document date, number and line.
class RamaFacturacionArticuloCliente : public RamaReporte1 {
 public:
  bool Preparar(LlamadaReporte1& llamada) override;
  // The query of the period on the company scope.
  static ConsultaListadoReporte Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                         const QDateTime& desde, const QDateTime& hasta);
};
