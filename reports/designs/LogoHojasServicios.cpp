#include "LogoHojasServicios.h"

#include "LogoEmpresa.h"
#include "componente/ReporteGrafico.h"

namespace {

LogoHojasServicios::Dibujo& dibujoFijado() {
  static LogoHojasServicios::Dibujo d;
  return d;
}

// The current company's logo, read from the database of the report library.
bool logoDeLaCompania(ReporteGrafico& r, const QString& imagen, const QString& etiqueta, double x, double y) {
  return LogoEmpresa::DibujarLogoEmpresa(r, imagen, etiqueta, x, y);
}

bool es(const QString& seccion, const char* nombre) {
  return seccion.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// The page's (720, 720) is the top-left corner of a band with margins of
// 720; the budget's (1417, 1020) is (697, 300) of its band.
constexpr double kXPresupuesto = 697, kYPresupuesto = 300;

}  // namespace

void LogoHojasServicios::FijarDibujo(Dibujo dibujo) { dibujoFijado() = std::move(dibujo); }

bool LogoHojasServicios::Dibujar(ReporteGrafico& r, const QString& imagen, const QString& etiqueta, double x,
                                 double y) {
  const Dibujo& d = dibujoFijado();
  return d ? d(r, imagen, etiqueta, x, y) : logoDeLaCompania(r, imagen, etiqueta, x, y);
}

void LogoHojasServicios::HojaServicio(ReporteGrafico& r, const QString& seccion) {
  if (es(seccion, "ReportHeader"))
    Dibujar(r, QStringLiteral("imgLogoEmpresa"), QStringLiteral("lblCompaniaFiscal"), 0, 0);
}

void LogoHojasServicios::HojaVisita(ReporteGrafico& r, const QString& seccion) { HojaServicio(r, seccion); }

void LogoHojasServicios::PresupuestoInstalacion(ReporteGrafico& r, const QString& seccion) {
  if (es(seccion, "ReportHeader")) {
    Dibujar(r, QStringLiteral("imgLogoEmpresa"), QStringLiteral("lblCompania"), kXPresupuesto, kYPresupuesto);
  } else if (es(seccion, "PageHeader")) {
    // The first page has the logo in its report header, right above.
    const bool conLogo = r.PaginaActual() > 1 && Dibujar(r, QStringLiteral("imgLogoEmpresaPagina"),
                                                         QStringLiteral("lblCompania"), kXPresupuesto, kYPresupuesto);
    r.FijarVisible(seccion, conLogo);
  }
}
