#include "cuentas/IVentaNotaFiscal.h"

QString IVentaNotaFiscal::NoDisponible() {
  return QStringLiteral("La venta de una nota fiscal no está disponible en esta instalación.");
}

bool IVentaNotaFiscal::CrearVenta(clsDB&, const typeMovimientoCuenta&, const clsImpuesto&, qint32, qint32&,
                                  QString& motivo) {
  motivo = NoDisponible();
  return false;
}
