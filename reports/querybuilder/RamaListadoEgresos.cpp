/*
 * Builds one SELECT over Compras, with the supplier and the economic-event descriptions joined in,
 * and leaves it in the run's context. Preparar settles the period and then the supplier, assembles
 * the text with its bound values, and delivers it as its last step, so a cancelled dialog returns
 * false before any query is handed over. The filter caption grows along the same path: the
 * period's descriptor first, the supplier's line after it. A static object at the end registers
 * one shared instance under key 68, the number Prepara compares against.
 */
#include "RamaListadoEgresos.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr qint32 kFichaProveedores = 1;
}  // namespace

bool RamaListadoEgresos::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(68);
}

DeclaracionParametros RamaListadoEgresos::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaListadoEgresos::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  IAplicacion* app = reportes.Aplicacion();
  if (!s || !app) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }

  // The period, "Este mes" offered first.
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  // condicionDialogo is filled here but not added to the query; the period reaches it through
  // desde and hasta, bound further down. A false result ends the run without setting Motivo.
  if (!ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(
          QStringLiteral("C.FechaCreacion"), condicionDialogo, descriptor, {}, 4, {}, desde, hasta, false, false))
    return false;
  contexto.DescripcionFiltro = descriptor;

  // The supplier: an accepted prompt without a code is every supplier. An
  // unattended run asks nothing and lists them all.
  QString proveedor;
  if (!contexto.Expreso) {
    const QString busqueda = app->Ficha_CadenaDeBusquedaEstandar(kFichaProveedores, {}, false, {}, {}, {}, {});
    if (!app->Ficha_FormPedirElemento(proveedor, QStringLiteral("idProveedor"),
                                      QStringLiteral("SELECT idProveedor FROM Proveedores"),
                                      QStringLiteral("Seleccionar proveedor"), true, busqueda, false, false))
      return false;
    proveedor = proveedor.trimmed();
  }

  ConsultaListadoReporte q;
  // The INNER JOIN drops a purchase whose supplier row is missing, while the two LEFT JOINs keep
  // one whose type or subtype is unknown, with null descriptions. COALESCE matters because in
  // standard SQL joining text to NULL gives NULL, which would lose the supplier's code too.
  q << QStringLiteral("SELECT C.idCompra cpoidCompra, C.FechaCreacion cpoFechaCompra, ") +
           s->Concat({QStringLiteral("P.idProveedor"), QStringLiteral("' '"),
                      QStringLiteral("COALESCE(P.Descripcion, ") + s->StrgNulo() + QLatin1Char(')')}) +
           QStringLiteral(
               " cpoProveedor, C.Documento cpoDocumento, C.Descripcion cpoDescripcionCompra, C.SubTotal "
               "cpoSubTotal, C.Impuesto cpoImpuestos, C.Total cpoTotalGeneral, C.TipoHechoEconomicoCompra "
               "cpoCodigoHE, H.Descripcion cpoDescripcionHE, C.SubTipoHechoEconomicoCompra cpoCodigoSHE, "
               "SH.Descripcion cpoDescripcionSHE FROM Compras C INNER JOIN Proveedores P ON C.idProveedor = "
               "P.idProveedor LEFT JOIN SubTipoHechoEconomico SH ON (C.TipoHechoEconomicoCompra = SH.idTipo AND "
               "C.SubTipoHechoEconomicoCompra = SH.idSubTipo) LEFT JOIN TipoHechoEconomico H ON "
               "(C.TipoHechoEconomicoCompra = H.idTipo)");
  q.CondicionAlcance(ConsultaListadoReporte::Alcance(contexto), QStringLiteral("C"), false, false);
  q.CondicionPeriodo(QStringLiteral("C.FechaCreacion"), desde, hasta);
  // A purchase whose goods entry was annulled (marked, or reversed by a
  // later exit) was never spent.
  q.Condicion(QStringLiteral("NOT EXISTS (SELECT 1 FROM IngresoMercancia IM WHERE IM.idIngreso = C.idEntrada AND "
                             "(IM.Anulado = ") +
              s->sTrue() + QStringLiteral(" OR IM.idMovimientoAnulado IS NOT NULL))"));
  // The code was trimmed above, so an entry of blanks counts as no supplier and adds neither
  // condition nor caption line.
  if (!proveedor.isEmpty()) {
    q.Condicion(QStringLiteral("C.idProveedor = ?"), {proveedor});
    contexto.DescripcionFiltro += QStringLiteral("\r\nProveedor: ") + proveedor;
  }
  q << QStringLiteral(
      " ORDER BY C.TipoHechoEconomicoCompra, C.SubTipoHechoEconomicoCompra, C.FechaCreacion, C.idCompra");
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaListadoEgresos> g_rama = std::make_shared<RamaListadoEgresos>();
// g_rama is defined above in the same file, so it is already constructed when this object wraps
// it.
const RegistroRamaReporte1 g_registro0({68}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
