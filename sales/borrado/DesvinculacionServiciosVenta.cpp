#include "borrado/DesvinculacionServiciosVenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "lineas/LineaVenta.h"
#include "nucleo/Core.h"

namespace {

using Enlace = DesvinculacionServiciosVenta::EnlaceServicio;

// " AND (...)" keeping the instalments of `solo` among those of columns
// `p`idOrdenServicioDetalle / `p`idCuota; nothing when every one goes.
QString entreCuotas(const std::vector<Enlace>* solo, const QString& p, QVariantList& v) {
  if (!solo) return {};
  QStringList o;
  for (const Enlace& e : *solo) {
    o << QStringLiteral("(") + p + QStringLiteral("idOrdenServicioDetalle = ? AND (? < 0 OR ") + p +
             QStringLiteral("idCuota = ?))");
    v << e.idOrdenServicioDetalle << e.idCuota << e.idCuota;
  }
  return QStringLiteral(" AND (") + o.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// " AND idOrden IN (...)" for the orders of `solo`.
QString entreOrdenes(const std::vector<Enlace>* solo, const QString& columna, QVariantList& v) {
  if (!solo) return {};
  QStringList o;
  for (const Enlace& e : *solo) {
    o << QStringLiteral("?");
    v << e.idOrden;
  }
  return QStringLiteral(" AND ") + columna + QStringLiteral(" IN (") + o.join(QStringLiteral(", ")) +
         QStringLiteral(")");
}

}  // namespace

QString DesvinculacionServiciosVenta::DescripcionEvento(qint32 idVenta, qint32 idVentaDevolucion, qint32 ordenes,
                                                        qint32 cuotas) {
  QString d;
  if (idVentaDevolucion > 0)
    d = QStringLiteral("Código Devolución: ") + QString::number(idVentaDevolucion) + QStringLiteral(", ");
  return d + QStringLiteral("Código Venta: ") + QString::number(idVenta) + QStringLiteral(", Servicios: ") +
         QString::number(ordenes) + QStringLiteral(", Cuotas: ") + QString::number(cuotas);
}

DesvinculacionServiciosVenta::DesvinculacionServiciosVenta(clsDB& db) : db_(db) {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  agendaManual_ = ws && ws->ServicioAgendaManual();
}

ResultadoPasoVenta DesvinculacionServiciosVenta::DesvincularServiciosVenta(qint32 idVenta, qint32 idVentaDevolucion,
                                                                           const std::vector<EnlaceServicio>* solo) {
  ordenes_ = cuotas_ = 0;
  if (idVenta < 1 || (solo && solo->empty())) return {true, {}};
  const QString error = QStringLiteral("No se pudieron liberar los servicios de la venta.");
  // The orders whose instalments the sale invoiced: once freed, each says
  // whether another sale still holds one of its instalments.
  QList<qint32> conCuotas;
  {
    clsRecordset rs;
    QVariantList v{idVenta};
    const QString cuotas = entreCuotas(solo, QStringLiteral("C."), v);
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT DISTINCT D.idOrden FROM OrdenServiciosDetalleCuotas C INNER JOIN "
                                         "OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                         "C.idOrdenServicioDetalle WHERE C.idVenta = ?") +
                              cuotas,
                          v, {.avisarError = false}))
      return {false, error};
    for (; !rs.Eof(); rs.MoveNext()) conCuotas << rs.Entero(QStringLiteral("idOrden"));
  }
  // And the orders the sale itself stands on, read before they lose it:
  // their lines' paid amounts are worked out again once it is gone.
  QList<qint32> afectadas = conCuotas;
  {
    clsRecordset rs;
    QVariantList v{idVenta};
    const QString ordenes = entreOrdenes(solo, QStringLiteral("idOrden"), v);
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden FROM OrdenServicios WHERE idVenta = ?") + ordenes, v,
                          {.avisarError = false}))
      return {false, error};
    for (; !rs.Eof(); rs.MoveNext())
      if (const qint32 id = rs.Entero(QStringLiteral("idOrden")); !afectadas.contains(id)) afectadas << id;
  }
  // The commission the sale generated is no longer earned: the unpaid
  // staff rows of its instalments go back to nothing computed, their
  // estimates kept. A row already paid keeps what it was paid.
  {
    QVariantList v{idVenta};
    const QString cuotas = entreCuotas(solo, QStringLiteral("C."), v);
    if (!db_.EjecutarSQLParam(
            QStringLiteral(
                "UPDATE OrdenServiciosDetallePersonal SET ModoParticipacion = -1, PorcentajeParticipacion = 0, "
                "MontoParticipacion = 0, MontoCalculado = 0, PorcentajeDeducibleTDC = 0, "
                "MontoDeducibleTDCPersonal = 0 WHERE idPagoComision IS NULL AND EXISTS (SELECT 1 FROM "
                "OrdenServiciosDetalleCuotas C WHERE C.idOrdenServicioDetalle = "
                "OrdenServiciosDetallePersonal.idOrdenServicioDetalle AND C.idCuota = "
                "OrdenServiciosDetallePersonal.idCuota AND C.idVenta = ?") +
                cuotas + QStringLiteral(")"),
            nullptr, v, {.avisarError = false}))
      return {false, error};
  }
  {
    QVariantList v{0, idVenta};
    const QString cuotas = entreCuotas(solo, QString(), v);
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL, "
                                             "ComisionGenerada = ? WHERE idVenta = ?") +
                                  cuotas,
                              &cuotas_, v, {.avisarError = false}))
      return {false, error};
  }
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
  // An order no sale bills any more is open for billing again, as it was
  // before this sale closed it; one with an instalment still invoiced by
  // another sale stays closed. The orders' row stamps move: a station
  // holding one of them sees it changed.
  const QString otraCuota = QStringLiteral(
      "EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
      "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE D.idOrden = OrdenServicios.idOrden AND C.idVenta IS "
      "NOT NULL)");
  // Its schedule's end goes with the close, as the sale wrote it, unless
  // the schedules are closed by hand here.
  QString agenda;
  if (!agendaManual_)
    agenda = QStringLiteral(", AgendaFin = CASE WHEN ") + otraCuota +
             QStringLiteral(" THEN AgendaFin ELSE 0 END, AgendaFinFecha = CASE WHEN ") + otraCuota +
             QStringLiteral(" THEN AgendaFinFecha ELSE NULL END");
  // Of a part of the sale, only the orders named, and each once the sale
  // bills none of its instalments any more.
  QVariantList v{0, 0, 1, idVenta};
  QString parte = entreOrdenes(solo, QStringLiteral("idOrden"), v);
  if (solo) {
    parte += QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
        "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE D.idOrden = OrdenServicios.idOrden AND C.idVenta "
        "= ?)");
    v << idVenta;
  }
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET idVenta = NULL, DesdeVenta = ?, Cerrado = CASE "
                                           "WHEN ") +
                                otraCuota + QStringLiteral(" THEN Cerrado ELSE ? END, PuedeReAbrir = CASE WHEN ") +
                                otraCuota + QStringLiteral(" THEN PuedeReAbrir ELSE ? END") + agenda +
                                QStringLiteral(", RWVS = RWVS + 1 WHERE idVenta = ?") + parte,
                            &ordenes_, v, {.avisarError = false}))
    return {false, error};
  // What each line of those orders is still paid by invoice: the
  // instalments other sales hold, nothing when none is.
  for (qint32 idOrden : afectadas)
    if (!db_.EjecutarSQLParam(
            QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = COALESCE((SELECT "
                           "SUM(C.MontoCuotaMasImpuesto) FROM OrdenServiciosDetalleCuotas C WHERE "
                           "C.idOrdenServicioDetalle = OrdenServiciosDetalle.idOrdenServicioDetalle AND C.idVenta IS "
                           "NOT NULL), 0) WHERE idOrden = ?"),
            nullptr, {idOrden}, {.avisarError = false}))
      return {false, error};
  Servicio<ServiciosSeguridad>()->RegistrarEvento(45, QStringLiteral("SRVV"),
                                                  DescripcionEvento(idVenta, idVentaDevolucion, ordenes_, cuotas_),
                                                  idVenta, {}, 0, &db_);
  return {true, {}};
}

ResultadoPasoVenta DesvinculacionServiciosVenta::DesvincularServiciosDevolucion(qint32 idVentaDevolucion) {
  return devolucion(idVentaDevolucion, nullptr, std::nullopt);
}

ResultadoPasoVenta DesvinculacionServiciosVenta::DesvincularServiciosDevolucion(qint32 idVentaDevolucion,
                                                                               const std::vector<LineaVenta>& lineas,
                                                                               std::optional<bool> tomaLoUltimo) {
  return devolucion(idVentaDevolucion, &lineas, tomaLoUltimo);
}

ResultadoPasoVenta DesvinculacionServiciosVenta::devolucion(qint32 idVentaDevolucion,
                                                           const std::vector<LineaVenta>* lineas,
                                                           std::optional<bool> tomaLoUltimo) {
  ordenes_ = cuotas_ = 0;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVentaAfectada, VentaAfectadaNoEnDB FROM Ventas WHERE idVenta = ?"),
                        {idVentaDevolucion}, {.avisarError = false}))
    return {false, QStringLiteral("No se pudo leer la venta afectada por la devolución.")};
  if (rs.Eof()) return {true, {}};
  const QVariant afectada = rs.Valor(0);
  const QVariant noEnDB = rs.Valor(1);
  if (afectada.isNull() || (!noEnDB.isNull() && noEnDB.toInt() != 0)) return {true, {}};
  const qint32 idVenta = afectada.toInt();
  if (!lineas) return DesvincularServiciosVenta(idVenta, idVentaDevolucion);
  // What the sale has left before this return: one that takes it all, or
  // that returns a sale with nothing left to count, lets go of everything.
  if (!tomaLoUltimo) {
    const std::optional<RestoDevolucionVenta::Cantidades> resto =
        RestoDevolucionVenta(db_).Resto(idVenta, idVentaDevolucion, false);
    if (!resto) return {false, QStringLiteral("No se pudo leer lo que queda de la venta devuelta.")};
    tomaLoUltimo = RestoDevolucionVenta::TomaTodo(*resto, *lineas);
  }
  if (*tomaLoUltimo) return DesvincularServiciosVenta(idVenta, idVentaDevolucion);
  // Part of it: the services its lines give back, each as the sale's line
  // it copies billed it. A line whose link is not known lets nothing go.
  std::vector<EnlaceServicio> solo;
  for (const LineaVenta& l : *lineas)
    if (!l.Quitado && l.Cant.esNegativo() && l.InfoCuota.idOrden > 0 && l.InfoCuota.Linea.idOrdenServicioDetalle > 0)
      solo.push_back({l.InfoCuota.idOrden, l.InfoCuota.Linea.idOrdenServicioDetalle, l.InfoCuota.idCuota});
  return DesvincularServiciosVenta(idVenta, idVentaDevolucion, &solo);
}
