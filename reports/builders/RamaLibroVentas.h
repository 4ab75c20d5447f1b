#pragma once
#include "querybuilder/RamaReporte1.h"

// Report 38, "Fiscal - Listado Fiscal de Ventas": the legal sales book of a
// month, one line per fiscal document (invoice, debit note, credit note)
// and tax of the completed sales and advance collections of the report's
// company and branch, with the fiscal summary (report 48) over the very
// same rows in its subreport control SR1 and the company's fiscal data in
// its heading. It asks the kind of customers, the month (on the documents'
// book period) and the fiscal printers; the design chosen for the run
// (LibroFiscalAgrupado) tells whether the book groups its lines by
// printer, daily report, customer, document type and rate. An unattended
// run asks nothing: every customer and printer of the month of its day.
class RamaLibroVentas : public RamaReporte1 {
 public:
  // The day of an unattended run.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;
};
