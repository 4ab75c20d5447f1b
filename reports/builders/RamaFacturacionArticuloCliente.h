#pragma once
#include <QDateTime>

#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/FragmentoConsultaReporte.h"
#include "querybuilder/RamaReporte1.h"

class AlcanceCompania;
class clsSQLSyntaxEngine;

// Report 102, "Ventas - Facturación por Artículo y Cliente": one row per
// invoiced line of a period, with the sale's order number, salesperson,
// customer, item and document: an invoice's number, or for a credit note
// the invoice it returns and its own number beside it, each spelt as the
// documents spell it. The amount is the line's net with its share of its
// sale's discount. The period is asked through the interval
// dialog on the document date; the documents are invoices (type 0) and
// documents of type 6 of realised, not voided sales of the report's
// company, a sale with both counted once per document. Removed lines are
// left out. Rows come by document date, number and line.
class RamaFacturacionArticuloCliente : public RamaReporte1 {
 public:
  bool Preparar(LlamadaReporte1& llamada) override;
  // The sales the period's documents are of, over alias V: those whose
  // lines' figures the report reads.
  static FragmentoConsultaReporte Ventas(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                         const QDateTime& desde, const QDateTime& hasta);
  // The query of the period on the company scope, the lines' amounts from
  // run `figuras` of the sale lines' figures.
  static ConsultaListadoReporte Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                         const QDateTime& desde, const QDateTime& hasta, const QString& figuras);
};
