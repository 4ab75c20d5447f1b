#include "touch/IComprobantesCuentaPos03.h"

QString IComprobantesCuentaPos03::NoDisponible(const QString& que) {
  return que + QStringLiteral(" no está disponible en esta instalación.");
}

bool IComprobantesCuentaPos03::ImprimirProforma(qint32, bool, bool, QString& motivo) {
  motivo = NoDisponible(QStringLiteral("La impresión de la pro-forma de cuentas"));
  return false;
}

bool IComprobantesCuentaPos03::ImprimirAnulacion(qint32, QString& motivo) {
  motivo = NoDisponible(QStringLiteral("El comprobante de anulación de cuentas"));
  return false;
}
