/*
 * Hides a whole subreport that has no records and names the designs meant to behave so. Cancelar
 * acts on whatever report it is given and does not consult Disenos; pairing the two is left to the
 * caller.
 */
#include "SubreporteVacio.h"

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

void SubreporteVacio::Cancelar(ReporteGrafico& reporte) {
  // The names are gathered first and hidden in a second loop, so the walk over the design's
  // sections has ended before FijarVisible is called.
  QStringList secciones;
  for (const SeccionReporte& s : reporte.Diseno().secciones) secciones << s.nombre;
  for (const QString& s : secciones) reporte.FijarVisible(s, false);
}

const QStringList& SubreporteVacio::Disenos() {
  static const QStringList r = {
      QStringLiteral("arpt1SUBFormaDePago"),           QStringLiteral("arpt1SUBResumenCaja"),
      QStringLiteral("arpt1SUBVentaPorDepartamento"),  QStringLiteral("arpt1SUBPagosCuenta"),
      QStringLiteral("arpt1SubMovimientosBancarios"),  QStringLiteral("arpt1SUBCuentasPago"),
      QStringLiteral("arpt1SUBCuentasPagosCaja"),      QStringLiteral("arpt1SUBCuentasPagoAdelantosUsados"),
      QStringLiteral("arpt1SUBCuentasPagosRetenciones"), QStringLiteral("arpt1SUBServiciosServicios"),
      QStringLiteral("arpt1SUBServiciosInsumos"),      QStringLiteral("arpt1SUBPagoComisionesServicios"),
      QStringLiteral("arpt1SubPagoBonificaciones"),    QStringLiteral("arpt1SubServiciosServiciosTendel"),
      QStringLiteral("arpt1SubServiciosServiciosTendel2"),
  };
  return r;
}
