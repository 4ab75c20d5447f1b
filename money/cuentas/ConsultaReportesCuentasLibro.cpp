/*
 * Forwards the reports' request for the statement query to ReportesEstadoCuenta, with dialect,
 * report number and parameters unchanged.
 */
#include "cuentas/ConsultaReportesCuentasLibro.h"

#include "cuentas/ReportesEstadoCuenta.h"

QString ConsultaReportesCuentasLibro::ConsultaEstadoCuenta(const clsSQLSyntaxEngine& s, qint16 numero,
                                                           const ParametrosReporte& p) const {
  return ReportesEstadoCuenta::ConsultaReporte(s, numero, p);
}
