/*
 * Builds the SQL conditions that pick out service instalments given back by a return and billed by
 * no sale now. Both public methods rest on one EXISTS text and differ in the row they start from:
 * a single instalment, or a service line whose instalments are searched. Aliases and columns are
 * pasted into the text, while the two flags are bound, so a caller must add valores at the place
 * sql takes among its own placeholders.
 */
#include "ordenes/CuotaDevuelta.h"

namespace {

// A line of a return of a sale of this database, neither annulled nor
// removed, giving back instalment `cuota` of line `detalle` (columns).
QString lineaDevuelta(const QString& detalle, const QString& cuota, QVariantList& v) {
  v << false << false;
  // A negative SC.idCuota matches whichever instalment is asked for: a return row with -1 covers
  // instalments 1 and 2 alike, one with 2 covers only 2. A sale that names itself in
  // idVentaAfectada does not count as a return.
  return QStringLiteral(
             "EXISTS (SELECT 1 FROM MovimientoInventario_A_ServicioCuota SC INNER JOIN MovimientoInventario_A DM ON "
             "DM.idMovimientoInventario = SC.idMovimientoInventario INNER JOIN Ventas DV ON DV.idVenta = DM.idVenta "
             "WHERE SC.idOrdenServicioDetalle = ") +
         detalle + QStringLiteral(" AND (SC.idCuota < 0 OR SC.idCuota = ") + cuota +
         QStringLiteral(") AND DV.idVentaAfectada IS NOT NULL AND DV.idVentaAfectada <> DV.idVenta AND DV.Anulado = ? "
                        "AND DM.Quitado = ? AND DM.Cant < 0)");
}

}  // namespace

CuotaDevuelta::Condicion CuotaDevuelta::DeCuota(const QString& cuota) {
  Condicion c;
  c.sql = QStringLiteral("(") + cuota + QStringLiteral(".idVenta IS NULL AND ") +
          lineaDevuelta(cuota + QStringLiteral(".idOrdenServicioDetalle"), cuota + QStringLiteral(".idCuota"),
                        c.valores) +
          QStringLiteral(")");
  return c;
}

CuotaDevuelta::Condicion CuotaDevuelta::DeLinea(const QString& linea) {
  const QString d = linea + QStringLiteral(".idOrdenServicioDetalle");
  Condicion c;
  // One instalment still billed rules the whole line out, even when another was given back.
  c.sql = QStringLiteral("(NOT EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas FC WHERE FC.idOrdenServicioDetalle = ") +
          d +
          QStringLiteral(" AND FC.idVenta IS NOT NULL) AND EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas DC WHERE "
                         "DC.idOrdenServicioDetalle = ") +
          d + QStringLiteral(" AND ") +
          lineaDevuelta(QStringLiteral("DC.idOrdenServicioDetalle"), QStringLiteral("DC.idCuota"), c.valores) +
          QStringLiteral("))");
  return c;
}
