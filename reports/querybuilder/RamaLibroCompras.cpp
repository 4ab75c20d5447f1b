/*
 * Prepares the purchases book together with its summary subreport for one month. Mes settles the
 * month once, and the same two bounds feed both the summary and the book's query, so they cover
 * the same period. Preparar makes its checks first, then obtains the month, prepares the summary,
 * delivers the book's query and sets up the design last. A step that fails ends the run there.
 */
#include "RamaLibroCompras.h"

#include "ConsultaLibroCompras.h"
#include "ConsultaListadoReporte.h"
#include "CuadreLibroFiscal.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "LlamadaReporte1.h"
#include "RegistroRamaReporte1.h"
#include "SubreporteReporte1.h"
#include "clsDB.h"
#include "dialogs/CondicionPeriodo.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kResumenFiscal = 48;
// The subreport control SR1 shows slot 1.
constexpr int kRanuraResumen = 1;
using T = ParametrosReporte::Tipo;
}  // namespace

DeclaracionParametros RamaLibroCompras::Declaracion(const QString&) const {
  return DeclaracionParametros().Toma(QStringLiteral("Desde"), T::Fecha).Toma(QStringLiteral("Hasta"), T::Fecha);
}

bool RamaLibroCompras::Mes(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const QString& campo,
                           QDateTime& desde, QDateTime& hasta, QString& descriptor) {
  // An unattended run needs just one day, from which the month's bounds are derived: a day in mid
  // March gives March. Without a valid "Desde" it falls back to the application's date, then to
  // the system's.
  if (contexto.Expreso) {
    QDate dia = contexto.Parametros.LeerFecha(QStringLiteral("Desde")).date();
    if (!dia.isValid() && reportes.Aplicacion()) dia = reportes.Aplicacion()->FechaActual(false).date();
    if (!dia.isValid()) dia = QDate::currentDate();
    ConsultaLibroCompras::MesDelDia(dia, desde, hasta);
    descriptor = CondicionPeriodo::DescriptorPeriodo(desde, hasta, false);
    return true;
  }
  // The dialog's own condition is not used: the period is bound.
  QString condicion;
  // The answer fills desde, hasta and descriptor; false means there is no period and the caller
  // must stop.
  return ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(campo, condicion, descriptor, {}, 0, {}, desde,
                                                                         hasta, true, false);
}

bool RamaLibroCompras::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  // The summary must be preparable before the user is asked anything.
  if (!llamada.SubreportesDisponibles({kResumenFiscal})) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  QDateTime desde, hasta;
  QString descriptor;
  if (!Mes(reportes, contexto, QStringLiteral("C.FechaCreacion"), desde, hasta, descriptor)) return false;
  contexto.DescripcionFiltro = descriptor;

  // The summary: the same rows from the same period, in its own order.
  QList<SubreporteReporte1> subreportes(1);
  // A reference into the list's one element: adding elements while it is in use could move them
  // and leave it dangling.
  SubreporteReporte1& resumen = subreportes.front();
  resumen.Ranura = kRanuraResumen;
  resumen.Numero = kResumenFiscal;
  resumen.Parametros.Fecha(QStringLiteral("Desde"), desde);
  resumen.Parametros.Fecha(QStringLiteral("Hasta"), hasta);
  resumen.Captions = true;
  // A failed summary empties every slot: the book is not bound.
  if (!llamada.PrepararSubreportes(subreportes)) return false;

  ConsultaListadoReporte q =
      ConsultaLibroCompras::Base(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(contexto), desde, hasta);
  q << ConsultaLibroCompras::OrdenLibro();
  q.Entregar(contexto);
  // Only the function's address is stored here; nothing is adjusted while the run is being
  // prepared.
  contexto.AjusteDatos = &CuadreLibroFiscal::CuadrarCompras;

  ConsultaListadoReporte::Propiedad(contexto.Diseno, QStringLiteral("fldDomicilioFiscalCompania"),
                                    QStringLiteral("Text"),
                                    ConsultaLibroCompras::DatosFiscalesCompania(reportes.Aplicacion()));
  // The control is shown only once the summary has been prepared; the earlier returns leave it as
  // the design has it.
  ConsultaListadoReporte::Visible(contexto.Diseno, QStringLiteral("SR1"), true);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const RegistroRamaReporte1 g_registro({37}, std::make_shared<RamaLibroCompras>());
}  // namespace
