/*
 * Refuses each estimate with the not-available message of IPosteoVenta, worded for service
 * commissions, without looking at the line or the database.
 */
#include "ordenes/IEstimacionComisionServicio.h"

#include "venta/IPosteoVenta.h"

QString IEstimacionComisionServicio::NoDisponible() {
  return IPosteoVenta::NoDisponible(QStringLiteral("La estimación de comisiones de servicios"));
}

bool IEstimacionComisionServicio::EstimarRenglon(clsDB&, const DatosOrdenServicio&, const IRenglonesOrdenServicio&,
                                                 qint32, bool, QString& razon) {
  razon = NoDisponible();
  return false;
}
