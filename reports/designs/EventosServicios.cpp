#include "EventosServicios.h"

#include "CerosEnBlanco.h"
#include "ImagenOdontograma.h"
#include "LineasCentroDocumento.h"
#include "LogoHojasServicios.h"
#include "RanurasSubreportes.h"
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

void cerosEnDetalle(const char* diseno, QStringList controles) {
  EventosReporte e;
  e.AlFormatear = [controles = std::move(controles)](ReporteGrafico& r, const QString& seccion) {
    if (seccion.compare(QLatin1String("Detail"), Qt::CaseInsensitive) == 0) CerosEnBlanco::Blanquear(r, controles);
  };
  EventosDisenos::Agregar(QString::fromLatin1(diseno), e);
}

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

  // Costs that are zero print as empty cells.
  cerosEnDetalle("arpt1ServiciosActividadPersonal", {QStringLiteral("txtM2"), QStringLiteral("txtM4")});
  cerosEnDetalle("arpt1DetallesServicios",
                 {QStringLiteral("txtM2"), QStringLiteral("txtM3"), QStringLiteral("txtM4")});
  cerosEnDetalle("arpt1DetallesServicioSoloPersonal",
                 {QStringLiteral("txtM2"), QStringLiteral("txtM3"), QStringLiteral("txtM4")});

  // The company logo in place of its name on the sheets.
  formato("arpt1ServiciosHoja", &LogoHojasServicios::HojaServicio);
  formato("arpt1ServiciosHojaVisita", &LogoHojasServicios::HojaVisita);
  formato("arpt1ServicioHojaTendel", &LogoHojasServicios::PresupuestoInstalacion);

  // The dental chart: its picture from memory, its group on the chart.
  EventosReporte odontograma;
  odontograma.AlIniciar = &ImagenOdontograma::AlIniciar;
  odontograma.AlFormatear = &ImagenOdontograma::AlFormatear;
  odontograma.SinDatos = &ImagenOdontograma::SinDatos;
  EventosDisenos::Agregar(QStringLiteral("arpt1SUBOdontograma"), odontograma);
}
