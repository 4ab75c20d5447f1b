/*
 * Refuses both account printouts: each method ignores its other arguments, puts a text naming the
 * printout into motivo through NoDisponible, and returns false without showing anything itself.
 */
#include "touch/IComprobantesCuentaPos03.h"

#include "ServicioVecino.h"

QString IComprobantesCuentaPos03::NoDisponible(const QString& que) {
  return que + ServicioVecino::textoNoDisponible(QStringLiteral(""));
}

bool IComprobantesCuentaPos03::ImprimirProforma(qint32, bool, bool, QString& motivo) {
  motivo = NoDisponible(QStringLiteral("La impresión de la pro-forma de cuentas"));
  return false;
}

bool IComprobantesCuentaPos03::ImprimirAnulacion(qint32, QString& motivo) {
  motivo = NoDisponible(QStringLiteral("El comprobante de anulación de cuentas"));
  return false;
}
