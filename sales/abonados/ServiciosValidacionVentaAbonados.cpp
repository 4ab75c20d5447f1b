/*
 * Hands the sale's id, return flag and sheet unchanged to AbonadosVenta.
 */
#include "abonados/ServiciosValidacionVentaAbonados.h"

bool ServiciosValidacionVentaAbonados::ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) {
  return abonados_.ActualizarAbonadosVenta(idVenta, esDevolucion, planilla);
}
