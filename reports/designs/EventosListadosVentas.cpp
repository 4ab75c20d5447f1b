#include "EventosListadosVentas.h"

#include "GraficoVentasPorFecha.h"
#include "componente/DisenoReporte.h"
#include "componente/EventosDisenos.h"

namespace {
bool esPieReporte(const ReporteGrafico& r, const QString& seccion) {
  const SeccionReporte* s = r.Diseno().Seccion(seccion);
  return s && s->tipo == TipoSeccion::ReportFooter;
}
}  // namespace

void EventosListadosVentas::Registrar() {
  // Sales by day: the chart of the day totals under the listing, drawn from
  // the columns its date and total fields show.
  EventosReporte rango;
  rango.AlFormatear = [](ReporteGrafico& r, const QString& seccion) {
    if (esPieReporte(r, seccion))
      GraficoVentasPorFecha::Llenar(r, QStringLiteral("vChart"), QStringLiteral("txtcpoFECHAVALIDACION"),
                                    QStringLiteral("txtcpoGRANTOTAL"));
  };
  EventosDisenos::Agregar(QStringLiteral("arptListadoVentasRango"), std::move(rango));
}
