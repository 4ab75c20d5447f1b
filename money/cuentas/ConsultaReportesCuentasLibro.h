#pragma once
#include "ConsultaReportesCuentas.h"

// The statement and planning reports' query as the accounts compose it:
// the statement query of the ledger over the values the report was asked
// with (ReportesEstadoCuenta::ConsultaReporte).
class ConsultaReportesCuentasLibro : public ConsultaReportesCuentas {
 public:
  QString ConsultaEstadoCuenta(const clsSQLSyntaxEngine& s, qint16 numero, const ParametrosReporte& p) const override;
  bool Disponible() const override { return true; }
};
