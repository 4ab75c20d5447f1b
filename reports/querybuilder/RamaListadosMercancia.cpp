/*
 * Lists goods entries or goods exits with their detail lines, using one query text whose table,
 * key column and amount sign depend on the report key. Preparar fixes the current company, then
 * the period, and only then writes the query and delivers it. The period comes from a dialog in an
 * attended run and from a single day in an unattended one. Each helper returns false to stop the
 * run, and the query is delivered only once both have succeeded.
 */
#include "RamaListadosMercancia.h"

#include <QTime>

#include "CadenasReportes.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/CondicionPeriodo.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kEntradas = 39;
constexpr int kSalidas = 40;
constexpr int kTextoAnulado = 36650;  // "( A N U L A D O )"
using T = ParametrosReporte::Tipo;
}  // namespace

bool RamaListadosMercancia::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(kEntradas) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(kSalidas));
}

DeclaracionParametros RamaListadosMercancia::Declaracion(const QString& modulo, const QString& clave) const {
  DeclaracionParametros d;
  if (Prepara(modulo, clave)) d.Toma(QStringLiteral("Desde"), T::Fecha).Toma(QStringLiteral("Hasta"), T::Fecha);
  return d;
}

bool RamaListadosMercancia::Periodo(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const QString& campo,
                                    QDateTime& desde, QDateTime& hasta, QString& descriptor) {
  // An unattended run covers one day: the date of Desde, else the application's current date, else
  // the system clock's. The time of day is dropped and both ends get the same value, so a Desde of
  // 5 March 14:30 gives 5 March 00:00 for desde and hasta alike.
  if (contexto.Expreso) {
    QDate dia = contexto.Parametros.LeerFecha(QStringLiteral("Desde")).date();
    if (!dia.isValid() && reportes.Aplicacion()) dia = reportes.Aplicacion()->FechaActual(false).date();
    if (!dia.isValid()) dia = QDate::currentDate();
    desde = QDateTime(dia, QTime(0, 0));
    hasta = desde;
    descriptor = CondicionPeriodo::DescriptorPeriodo(desde, hasta, false);
    return true;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;
  // The dialog's own condition is not used: the period is bound.
  QString condicion;
  return ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(campo, condicion, descriptor, {}, 0, {}, desde,
                                                                         hasta, false, false);
}

bool RamaListadosMercancia::CompaniaActual(clsZelReportes& reportes, ContextoCorridaReporte& contexto,
                                           QString& compania) {
  // Without an application the code stays empty and falls into the same refusal as a blank one, so
  // the query never runs with an empty company.
  compania = reportes.Aplicacion() ? reportes.Aplicacion()->Compania_Codigo().trimmed() : QString();
  if (!compania.isEmpty()) return true;
  contexto.Motivo = QStringLiteral("No hay una compañía actual para el listado.");
  return false;
}

bool RamaListadosMercancia::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  QString compania;
  // Checked before the period, so a run without a company fails without opening the dialog.
  if (!CompaniaActual(reportes, contexto, compania)) return false;
  QDateTime desde, hasta;
  QString descriptor;
  if (!Periodo(reportes, contexto, QStringLiteral("E.FechaCreacion"), desde, hasta, descriptor)) return false;
  contexto.DescripcionFiltro = descriptor;

  // The key is not checked again here: whatever is not 39 is treated as exits. Adding a key to
  // Prepara and to the registration therefore needs a branch here as well.
  const bool entradas = contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kEntradas);
  const QString tabla = entradas ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia");
  // This name serves for both the document table and MI in the join below, so it has to exist in
  // both.
  const QString clave = entradas ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso");
  // The exit amount has its sign turned: a stored CostoTotalNeto of -150 prints as 150.
  const QString importe = entradas ? QStringLiteral("MI.CostoTotalNeto") : QStringLiteral("MI.CostoTotalNeto * -1");
  const QString t = s->sTrue();
  // Annulled documents are not filtered out; they stay in the list and carry this mark in
  // cpoANULADO, with an empty text for the others.
  const QString anulado = s->sIIF(QStringLiteral("E.Anulado = ") + t, s->Strg(CadenasReportes::texto(kTextoAnulado)),
                                  s->Strg(QString(), true));

  ConsultaListadoReporte q;
  // There is one row per detail line, and the document's columns repeat on each: three lines carry
  // the same cpoGRANTOTAL three times, so adding it up row by row would triple it. A document
  // without lines still gives one row with null details. The TipoCantidad test belongs in the ON
  // clause, because in the WHERE part it would drop the lines that have no pattern row.
  q << QStringLiteral("SELECT E.") + clave +
           QStringLiteral(
               " cpoCODIGO, E.idProveedor cpoPROVEEDOR_CODIGO, Proveedores.Descripcion cpoPROVEEDOR_NOMBRE, "
               "E.FechaCreacion cpoFECHA, E.Documento cpoDOCUMENTO, E.NumeroControl cpoCONTROL, E.NumeroPedido "
               "cpoPEDIDO, Usuarios.Descripcion cpoNOMBREUSUARIO, E.SubTotal cpoSUBTOTAL, E.CargosImponibles "
               "cpoCARGOSIMPONIBLES, E.CargosNoImponibles cpoCARGOSNOIMPONIBLES, E.OtroDescuento cpoDESCUENTOS, "
               "E.Impuestos cpoIMPUESTOS, E.GranTotal cpoGRANTOTAL, E.Observaciones cpoOBSERVACIONES, ") +
           anulado +
           QStringLiteral(
               " cpoANULADO, MI.idItem cpoDETALLE_CODIGOITEM, Items.Descripcion cpoDETALLE_DESCRIPCIONITEM, "
               "Items.idMarca cpoDETALLE_CODIGOMARCA, Items.idDepartamento cpoDETALLE_CODIGODEPARTAMENTO, MI.idUnidad "
               "cpoDETALLE_UNIDAD, MI.Cant cpoDETALLE_CANT, MI.idDeposito cpoDETALLE_DEPOSITO, MIP.Descripcion "
               "cpoDETALLE_DESCRIPCIONPATRONES, MI.CostoUnitario cpoDETALLE_COSTOUNITARIO, ") +
           importe +
           // Only the pattern rows of quantity kind 1: a line with a size
           // pattern is one row, not one per kind of quantity it keeps.
           QStringLiteral(" cpoDETALLE_IMPORTE FROM (((") + tabla +
           QStringLiteral(
               " AS E LEFT JOIN (MovimientoInventario_A AS MI LEFT JOIN MovimientoInventario_Patrones_A AS MIP ON "
               "(MI.idMovimientoInventario = MIP.idMovimientoInventario AND MIP.TipoCantidad = 1)) ON E.") +
           clave + QStringLiteral(" = MI.") + clave +
           QStringLiteral(
               ") LEFT JOIN Items ON Items.idItem = MI.idItem) LEFT JOIN Usuarios ON E.idUsuario = Usuarios.idUsuario) "
               "LEFT JOIN Proveedores ON Proveedores.idProveedor = E.idProveedor");
  q.Condicion(QStringLiteral("E.idCompania = ?"), {compania});
  // Binds the ends settled by Periodo, on the same column whose name was passed to the dialog.
  q.CondicionPeriodo(QStringLiteral("E.FechaCreacion"), desde, hasta);
  q.Condicion(QStringLiteral("E.MovimientoRealizado = ") + t);
  // Sorting by the document's key first keeps its lines together, and the movement id then gives
  // them a fixed order.
  q << QStringLiteral(" ORDER BY E.") + clave + QStringLiteral(", MI.idMovimientoInventario");
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaListadosMercancia> g_rama = std::make_shared<RamaListadosMercancia>();
// These keys must match the ones Prepara accepts, kEntradas and kSalidas.
const RegistroRamaReporte1 g_registro({39, 40}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
