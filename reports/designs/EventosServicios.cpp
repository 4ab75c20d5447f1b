#include "EventosServicios.h"

#include "ImagenOdontograma.h"
#include "LineasCentroDocumento.h"
#include "LogoHojasServicios.h"
#include "RanurasSubreportes.h"
#include "SubreporteVacio.h"
#include "componente/EventosDisenos.h"

namespace {

void host(const char* diseno, int controles) {
  EventosDisenos::Agregar(QString::fromLatin1(diseno), RanurasSubreportes::Eventos(controles));
}

void formato(const char* diseno, std::function<void(ReporteGrafico&, const QString&)> f) {
  EventosReporte e;
  e.AlFormatear = std::move(f);
  EventosDisenos::Agregar(QString::fromLatin1(diseno), e);
}

void separadores(const char* diseno) { formato(diseno, &LineasCentroDocumento::AlFormatear); }

}  // namespace

void EventosServicios::Registrar() {
  // Hosts: each SR<n> shows slot n as this run's builder left it.
  host("arpt1ServiciosHoja", 4);
  host("arpt1ServicioHojaTendel", 1);
  host("arpt1PagoComision", 4);
  host("arpt1HistoriaClinica01", 2);
  host("arptResumenDiario", 11);
  host("arpt1ComprobantePago", 5);

  // The documents' column separators grow with the band.
  separadores("arpt1ServiciosHoja");
  separadores("arpt1ServicioHojaTendel");
  separadores("arpt1ServiciosHojaVisita");

  // The company logo in place of its name on the sheets.
  formato("arpt1ServiciosHoja", &LogoHojasServicios::HojaServicio);
  formato("arpt1ServiciosHojaVisita", &LogoHojasServicios::HojaVisita);
  formato("arpt1ServicioHojaTendel", &LogoHojasServicios::PresupuestoInstalacion);

  // The dental chart: its picture from memory, its group on the chart.
  EventosReporte odontograma;
  odontograma.AlIniciar = &ImagenOdontograma::AlIniciar;
  odontograma.AlFormatear = &ImagenOdontograma::AlFormatear;
  // A patient without a chart leaves its place on the clinical record empty.
  odontograma.SinDatos = &SubreporteVacio::Cancelar;
  EventosDisenos::Agregar(QStringLiteral("arpt1SUBOdontograma"), odontograma);
}
