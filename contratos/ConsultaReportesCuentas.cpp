#include "ConsultaReportesCuentas.h"

#include "ObservadorRespaldos.h"

QString ConsultaReportesCuentas::ConsultaEstadoCuenta(const clsSQLSyntaxEngine&, qint16,
                                                      const ParametrosReporte&) const {
  ObservadorRespaldos::anotar("ConsultaReportesCuentas::ConsultaEstadoCuenta");
  return {};
}
