/*
 * Prepares a month's fiscal sales book by gathering the answers (customer kind, month, printers,
 * grouping) into one Eleccion and building everything from it. In graphic mode that same Eleccion
 * first yields the summary subreport, then in either mode the book's query, so both work from one
 * selection. Every failure or cancelled question returns before the query is handed to the
 * context. The static registration at the end makes the branch available to builder II.
 */
#include "RamaLibroVentas.h"

#include "RegistroRamaReporte2.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaLibroCompras.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/CuadreLibroFiscal.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/RamaLibroCompras.h"
#include "querybuilder/SubreporteReporte1.h"

namespace {
constexpr int kResumenFiscal = 48;
// The subreport control SR1 of every book design shows slot 1.
constexpr int kRanuraResumen = 1;
using T = ParametrosReporte::Tipo;
using Clientes = ConsultaLibroVentas::Clientes;

// "Seleccionar Tipo de Cliente": 1 every customer, 2 contributors only, 3
// the others only; 0 when cancelled.
qint32 PreguntarClientes() {
  return DialogosInstalados::PromptOpciones(false, 3, 1, QStringLiteral("Seleccionar Tipo de Cliente"),
                                            QStringLiteral("Todos los Clientes"),
                                            QStringLiteral("Sólo contribuyentes"),
                                            QStringLiteral("Sólo NO contribuyentes"));
}
}  // namespace

DeclaracionParametros RamaLibroVentas::Declaracion(const QString&) const {
  return DeclaracionParametros().Toma(QStringLiteral("Desde"), T::Fecha).Toma(QStringLiteral("Hasta"), T::Fecha);
}

// The order of the steps matters: checks that need no answer come first, then the questions, then
// the composition. The date range must be known before the printer filter, which receives it.
bool RamaLibroVentas::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  const bool grafico = contexto.Modo == 1;
  // The summary must be preparable before the user is asked anything.
  if (grafico && !llamada.SubreportesDisponibles({kResumenFiscal})) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  ConsultaLibroVentas::Eleccion e;
  // An unattended run takes 1, every customer, without opening the dialog.
  const qint32 clientes = contexto.Expreso ? 1 : PreguntarClientes();
  // A cancelled dialog gives 0 and stops here; the range check also keeps any other number out of
  // the cast below.
  if (clientes < 1 || clientes > 3) return false;
  e.clientes = static_cast<Clientes>(clientes);

  QString descriptor;
  if (!RamaLibroCompras::Mes(reportes, contexto, QStringLiteral("D.PeriodoLibro"), e.desde, e.hasta, descriptor))
    return false;

  // Skipped when unattended, so e.impresoras and e.notasAlFinal keep their initial values.
  if (!contexto.Expreso) {
    QString condicion;
    if (!AyudasDialogosReporte::FiltroImpresoraFiscal(e.desde.date(), e.hasta.date(), condicion, e.notasAlFinal,
                                                      true, false))
      return false;
    // The filter's choice is taken back as the serials it named, which
    // the query binds.
    if (!ConsultaLibroVentas::ImpresorasDeCondicion(*reportes.Sintaxis(), condicion, e.impresoras)) {
      contexto.Motivo = QStringLiteral("El filtro de impresoras fiscales no dio una selección válida.");
      return false;
    }
  }
  // Choosing every customer adds no line to the descriptor.
  if (e.clientes == Clientes::Contribuyentes)
    descriptor += QStringLiteral("\r\nSólo ventas afectas a contribuyentes");
  else if (e.clientes == Clientes::NoContribuyentes)
    descriptor += QStringLiteral("\r\nSólo ventas afectas a NO contribuyentes");
  // Set before the summary is written, because EscribirResumen and the book's query both read e; a
  // later change would reach only the book.
  e.agrupado = reportes.LibroFiscalAgrupado();

  if (grafico) {
    // The summary: the same rows, by rate caption.
    QList<SubreporteReporte1> subreportes(1);
    // A reference into the one-element list, so filling it fills the entry that
    // PrepararSubreportes receives.
    SubreporteReporte1& resumen = subreportes.front();
    resumen.Ranura = kRanuraResumen;
    resumen.Numero = kResumenFiscal;
    resumen.Captions = true;
    if (!ConsultaLibroVentas::EscribirResumen(e, resumen.Parametros, contexto.Motivo)) return false;
    // A failed summary empties every slot: the book is not bound.
    if (!llamada.PrepararSubreportes(subreportes)) return false;
  }

  ConsultaListadoReporte q =
      ConsultaLibroVentas::Base(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(contexto), e);
  // The ordering goes in last, after the complete text from Base.
  q << ConsultaLibroVentas::OrdenLibro(*reportes.Sintaxis(), e);
  q.Entregar(contexto);
  // Only the function's address is stored here; nothing in Preparar calls it.
  contexto.AjusteDatos = &CuadreLibroFiscal::CuadrarVentas;
  contexto.DescripcionFiltro = descriptor;

  ConsultaListadoReporte::Propiedad(contexto.Diseno, QStringLiteral("fldDomicilioFiscalCompania"),
                                    QStringLiteral("Text"),
                                    ConsultaLibroCompras::DatosFiscalesCompania(reportes.Aplicacion()));
  ConsultaListadoReporte::Visible(contexto.Diseno, QStringLiteral("SR1"), true);
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({38}, std::make_shared<RamaLibroVentas>());
}  // namespace
