#include "borrado/DesvinculacionServiciosVenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"

QString DesvinculacionServiciosVenta::DescripcionEvento(qint32 idVenta, qint32 idVentaDevolucion, qint32 ordenes,
                                                        qint32 cuotas) {
  QString d;
  if (idVentaDevolucion > 0)
    d = QStringLiteral("Código Devolución: ") + QString::number(idVentaDevolucion) + QStringLiteral(", ");
  return d + QStringLiteral("Código Venta: ") + QString::number(idVenta) + QStringLiteral(", Servicios: ") +
         QString::number(ordenes) + QStringLiteral(", Cuotas: ") + QString::number(cuotas);
}

ResultadoPasoVenta DesvinculacionServiciosVenta::DesvincularServiciosVenta(qint32 idVenta, qint32 idVentaDevolucion) {
  ordenes_ = cuotas_ = 0;
  if (idVenta < 1) return {true, {}};
  const QString error = QStringLiteral("No se pudieron liberar los servicios de la venta.");
  // The orders whose instalments the sale invoiced: once freed, each says
  // whether another sale still holds one of its instalments.
  QList<qint32> conCuotas;
  QList<qint32> lineas;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT DISTINCT D.idOrden, D.idOrdenServicioDetalle FROM "
                                             "OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
                                             "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE C.idVenta = ?"),
                          {idVenta}, {.avisarError = false}))
      return {false, error};
    for (; !rs.Eof(); rs.MoveNext()) {
      const qint32 idOrden = rs.Entero(QStringLiteral("idOrden"));
      if (!conCuotas.contains(idOrden)) conCuotas << idOrden;
      lineas << rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
    }
  }
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL, "
                                           "ComisionGenerada = ? WHERE idVenta = ?"),
                            &cuotas_, {0, idVenta}, {.avisarError = false}))
    return {false, error};
  // Each line the sale billed says again what its invoices still bill:
  // what the other sales hold, or nothing.
  for (qint32 idLinea : lineas)
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = COALESCE((SELECT "
                                             "SUM(C.MontoCuotaMasImpuesto) FROM OrdenServiciosDetalleCuotas C WHERE "
                                             "C.idOrdenServicioDetalle = ? AND C.idVenta IS NOT NULL), 0) WHERE "
                                             "idOrdenServicioDetalle = ?"),
                              nullptr, {idLinea, idLinea}, {.avisarError = false}))
      return {false, error};
  // Written only where it changes: the order's stamp moves no more than
  // it has to.
  const QString otraVenta = QStringLiteral(
      "CASE WHEN EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
      "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE D.idOrden = ? AND C.idVenta IS NOT NULL) THEN 1 "
      "ELSE 0 END");
  for (qint32 idOrden : conCuotas)
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasFacturadas = ") + otraVenta +
                                  QStringLiteral(" WHERE idOrden = ? AND COALESCE(TieneCuotasFacturadas, 0) <> ") +
                                  otraVenta,
                              nullptr, {idOrden, idOrden, idOrden}, {.avisarError = false}))
      return {false, error};
  // The orders' row stamps move: a station holding one of them sees it
  // changed.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET idVenta = NULL, DesdeVenta = ?, RWVS = RWVS "
                                           "+ 1 WHERE idVenta = ?"),
                            &ordenes_, {0, idVenta}, {.avisarError = false}))
    return {false, error};
  Servicio<ServiciosSeguridad>()->RegistrarEvento(45, QStringLiteral("SRVV"),
                                                  DescripcionEvento(idVenta, idVentaDevolucion, ordenes_, cuotas_),
                                                  idVenta, {}, 0, &db_);
  return {true, {}};
}

ResultadoPasoVenta DesvinculacionServiciosVenta::DesvincularServiciosDevolucion(qint32 idVentaDevolucion) {
  ordenes_ = cuotas_ = 0;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVentaAfectada, VentaAfectadaNoEnDB FROM Ventas WHERE idVenta = ?"),
                        {idVentaDevolucion}, {.avisarError = false}))
    return {false, QStringLiteral("No se pudo leer la venta afectada por la devolución.")};
  if (rs.Eof()) return {true, {}};
  const QVariant afectada = rs.Valor(0);
  const QVariant noEnDB = rs.Valor(1);
  if (afectada.isNull() || (!noEnDB.isNull() && noEnDB.toInt() != 0)) return {true, {}};
  return DesvincularServiciosVenta(afectada.toInt(), idVentaDevolucion);
}
