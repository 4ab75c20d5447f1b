#include "ConsultaReportesCuentas.h"

QString ConsultaReportesCuentas::ConsultaEstadoCuenta(const clsSQLSyntaxEngine&, qint16,
                                                      const ParametrosReporte&) const {
  return {};
}
