/*
 * Prepares the two item sales reports in a fixed order: settle the period, have the sale lines
 * summed into a temporary table, move those rows to an instance the report service owns, and leave
 * in the context a query that reads them back. The fill has to come before the query, because the
 * options it asks for decide the grouping column, the sort order and the design sections shown. A
 * step that fails or is declined ends the run with false before any query is handed over. The
 * branch enters itself in builder I's register when the program's static objects are created.
 */
#include "RamaArticulosVendidos.h"

#include <QTime>
#include <memory>
#include <optional>

#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/PeticionVentasItems.h"
#include "computed/VentasItemsTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/PeriodosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kCantidades = 44;
constexpr int kCantidadesMonto = 47;
// "Hace 3 meses" among the period dialog's presets.
constexpr int kPresetTresMeses = 6;

const QString kCRLF = QStringLiteral("\r\n");

// The grouping column and its label by the option chosen (1 department,
// 2 brand, 3 size pattern, 4 salesperson); the column is also the first
// sort key.
struct Agrupacion {
  QString campo;
  QString etiqueta;
};
// The option only selects among fixed column names, so no text of the user's enters the query
// here. A value other than 2, 3 or 4 groups by department.
Agrupacion AgrupacionDe(qint32 valor, const QString& tabla) {
  switch (valor) {
    case 2:
      return {QStringLiteral("Items.idMarca"), QStringLiteral("Marca: ")};
    case 3:
      return {tabla + QStringLiteral(".idPatron"), QStringLiteral("Patron: ")};
    case 4:
      return {tabla + QStringLiteral(".idUsuario"), QStringLiteral("Vendedor: ")};
    default:
      return {QStringLiteral("Items.idDepartamento"), QStringLiteral("Departamento: ")};
  }
}

}  // namespace

bool RamaArticulosVendidos::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") &&
         (clave == RegistroConstructoresReporte::ClaveNumerada(kCantidades) ||
          clave == RegistroConstructoresReporte::ClaveNumerada(kCantidadesMonto));
}

DeclaracionParametros RamaArticulosVendidos::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaArticulosVendidos::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // Checked first, since the references taken below dereference all three.
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  clsDB& db = *reportes.DB();
  IAplicacion& app = *reportes.Aplicacion();
  // Prepara accepts two keys only, so a key that is not that of 44 is taken as 47.
  const int numero = contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kCantidades)
                         ? kCantidades
                         : kCantidadesMonto;
  // Trimmed so that a code made of blanks counts as no customer, both for the preset and for the
  // fill.
  const QString cliente = contexto.Parametros.LeerCodigo(QStringLiteral("idCliente")).trimmed();

  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The period: asked, "Hace 3 meses" offered first for a customer's
  // sales; an unattended run asks nothing and takes its own day ("Desde",
  // else the period the dialog would offer first).
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  const int preset = cliente.isEmpty() ? 0 : kPresetTresMeses;
  QDateTime desde, hasta;
  QString descriptor;
  if (contexto.Expreso) {
    const QDateTime d = contexto.Parametros.LeerFecha(QStringLiteral("Desde"));
    if (d.isValid()) {
      desde = QDateTime(d.date(), QTime(0, 0));
      // Both ends carry the same day: a Desde of 15 May 14:20 gives 15 May 00:00 twice. The end
      // names the last day, not a moment after it, and only the dates go on to the fill.
      hasta = desde;
    } else {
      const PeriodosReporte::Periodo p = PeriodosReporte::Preset(preset, app.FechaActual(false).date());
      desde = QDateTime(p.desde, QTime(0, 0));
      hasta = QDateTime(p.hasta, QTime(0, 0));
    }
    descriptor = CondicionPeriodo::DescriptorPeriodo(desde, hasta, false);
  } else {
    QString condicion;
    // A false answer ends the run without a reason written here. Otherwise desde, hasta and
    // descriptor carry the choice onward.
    if (!intervalos->form_qryIntervalo(QStringLiteral("Ventas.FechaValidacion"), condicion, descriptor, {}, preset, {},
                                       desde, hasta, false, false))
      return false;
  }
  // Assigned rather than appended, so it must stay ahead of the lines added later: the filter text
  // reads period, then salesperson, then the options' descriptor.
  contexto.DescripcionFiltro = descriptor;
  QString usuario, grupo, vendedor;
  app.DatosUsuario(usuario, grupo, vendedor);
  // The same trimmed value goes to the filter text and to the request, so the heading names the
  // salesperson the request carries. Blank means no limit.
  vendedor = vendedor.trimmed();
  if (!vendedor.isEmpty()) contexto.DescripcionFiltro += kCRLF + QStringLiteral("Vendedor: ") + vendedor;

  // 2. The sale lines of the period summed into the sales items table,
  // the listing options asked there.
  std::optional<PeticionVentasItems> p =
      PeticionVentasItems::ParaReporte(numero, desde.date(), hasta.date(), vendedor, cliente, contexto.Expreso);
  if (!p) return false;
  // The scope and the user are not arguments of ParaReporte, so they must be set before the fill
  // reads the request.
  p->Alcance = ConsultaListadoReporte::Alcance(contexto);
  p->Usuario = usuario;

  const QString tabla = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::CantidadItems);
  QString instancia;
  {
    // The filler's own id goes with this object; once filled, the rows are
    // handed to an instance of the report service, whose rows go when the
    // service object ends, after the design has read them.
    clsReporteTemporal temporal(db);
    VentasItemsTemporal llenado(temporal, db, intervalos.get());
    // Returns the id its rows carry, or an empty one on failure, with the reason in Motivo. The
    // request's grouping, order, descriptor and section flags are read only after this call, since
    // the options are asked during it.
    const QString propia = llenado.rTemp_VentasItems(*p);
    if (propia.isEmpty()) {
      contexto.Motivo = llenado.Motivo();
      return false;
    }
    instancia = reportes.InstanciaReporteTemporal(tabla);
    // The rows are relabelled in place, not copied: idInstancia changes from propia to instancia.
    // This must happen before the block closes, because the filler's own id goes with temporal.
    if (instancia.isEmpty() || !db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla +
                                                        QStringLiteral(" SET idInstancia = ? WHERE idInstancia = ?"),
                                                    nullptr, {instancia, propia})) {
      contexto.Motivo = QStringLiteral("No se pudieron conservar las filas del reporte.");
      return false;
    }
  }
  if (!p->Descriptor.trimmed().isEmpty()) contexto.DescripcionFiltro += kCRLF + p->Descriptor;

  // 3. The run's rows with their items. The cost only for a user who may
  // see costs.
  const Agrupacion g = AgrupacionDe(p->Agrupacion, tabla);
  // NULL in place of the column keeps cpoTOTALCOSTOS in the result, so the select list has the
  // same aliases for every user.
  const QString costo = reportes.Permiso336() ? tabla + QStringLiteral(".TotalCosto") : QStringLiteral("NULL");
  ConsultaListadoReporte q;
  // The left joins keep a summed row whose item, department or category is not found, with those
  // columns NULL, so its amounts stay in the report. The item name takes its brand in front,
  // except for the brand DEF: ACME and Camisa give "ACME: Camisa". The grouping column comes out
  // twice, bare as cpoAGRUPAR and labelled as cpoNOMBREAGRUPAR; with option 2 those are "ACME" and
  // "Marca: ACME".
  q << QStringLiteral("SELECT ") + tabla +
           QStringLiteral(
               ".idItem cpoCODIGOITEM, Items.Descripcion cpoItemDescripcion, "
               "Items.idMarca cpoItemsIdMarca, D.ClaseDepartamento "
               "cpoItemsClaseDepartamento, Items.idDepartamento "
               "cpoItemsDepartamento, ") +
           tabla + QStringLiteral(".idUnidad cpoUNIDAD, ") + tabla + QStringLiteral(".idLista cpoLISTA, ") + tabla +
           QStringLiteral(".PrecioUnit cpoPRECIOUNIT, ") + tabla + QStringLiteral(".idPatron cpoIDPATRON, ") + tabla +
           QStringLiteral(".Cant cpoCANT, ") + tabla + QStringLiteral(".DesgloseTalla cpoDESGLOSETALLA, ") + costo +
           QStringLiteral(" cpoTOTALCOSTOS, ") + tabla + QStringLiteral(".TotalImporte cpoTOTALIMPORTE, ") + tabla +
           QStringLiteral(".TotalDescuentos cpoTOTALDESCUENTOS, ") + tabla +
           QStringLiteral(".TotalNeto cpoTOTALNETO, ") + tabla + QStringLiteral(".TotalImpuestos cpoTOTALIMPUESTOS, ") +
           tabla + QStringLiteral(".TotalGeneral cpoTOTALGENERAL, ") + tabla +
           QStringLiteral(".CategoriaRenglon cpoAGRUPAR2, ") +
           s.Concat({s.Strg(QStringLiteral("Categoría: ")), QStringLiteral("CategoriasRenglones.Descripcion")}) +
           QStringLiteral(" cpoNOMBREAGRUPAR2, ") +
           s.Concat({s.sIIF(QStringLiteral("Items.idMarca = ") + s.Strg(QStringLiteral("DEF")), s.StrgNulo(),
                            s.Concat({QStringLiteral("Items.idMarca"), s.Strg(QStringLiteral(": "))})),
                     QStringLiteral("Items.Descripcion")}) +
           QStringLiteral(" cpoDETALLE_NOMBREITEMCONMARCA, ") + g.campo + QStringLiteral(" cpoAGRUPAR, ") +
           s.Concat({s.Strg(g.etiqueta), g.campo}) + QStringLiteral(" as cpoNOMBREAGRUPAR FROM (") + tabla +
           QStringLiteral(
               " LEFT JOIN (Items INNER JOIN Departamentos AS D ON Items.idDepartamento = D.idDepartamento) ON ") +
           tabla + QStringLiteral(".idItem = Items.idItem) LEFT JOIN CategoriasRenglones ON ") + tabla +
           QStringLiteral(".CategoriaRenglon = CategoriasRenglones.idCategoria");
  // Limits the query to the rows relabelled above; rows of other instances in the table stay out.
  q.Condicion(tabla + QStringLiteral(".idInstancia = ?"), {instancia});
  // The grouping column and then the category lead the sort, so the rows of each group arrive
  // together. Orden is joined directly before the item code, so it must be empty or end with its
  // own comma.
  q << QStringLiteral(" ORDER BY ") + g.campo + QStringLiteral(", ") + tabla + QStringLiteral(".CategoriaRenglon, ") +
           p->Orden + tabla + QStringLiteral(".idItem, ") + tabla + QStringLiteral(".idUnidad, ") + tabla +
           QStringLiteral(".idLista, ") + tabla + QStringLiteral(".PrecioUnit, ") + tabla +
           QStringLiteral(".idPatron, ") + tabla + QStringLiteral(".Cant");
  q.Entregar(contexto);

  // 4. The sections of the options chosen.
  ReporteGrafico* d = contexto.Diseno;
  // A summary hides the detail lines and their rule through the design alone; the query still
  // returns each row. The category sections work likewise: the sort by category stays when they
  // are hidden.
  ConsultaListadoReporte::Visible(d, QStringLiteral("Detail"), !p->MostrarResumen);
  ConsultaListadoReporte::Visible(d, QStringLiteral("LineaGrupoDetalle"), !p->MostrarResumen);
  ConsultaListadoReporte::Visible(d, QStringLiteral("GroupHeader2"), p->AgruparCategoria);
  ConsultaListadoReporte::Visible(d, QStringLiteral("GroupFooter2"), p->AgruparCategoria);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaArticulosVendidos> g_rama = std::make_shared<RamaArticulosVendidos>();
// These numbers must match the two constants Prepara tests. The registration follows g_rama
// because static objects of one source file are initialised in the order they are defined.
const RegistroRamaReporte1 g_registro({44, 47}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
