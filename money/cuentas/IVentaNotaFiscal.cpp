/*
 * The default refuses the sale: CrearVenta fills `motivo` from NoDisponible and returns false,
 * leaving the caller's sale key untouched.
 */
#include "cuentas/IVentaNotaFiscal.h"

#include "ServicioVecino.h"

QString IVentaNotaFiscal::NoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("La venta de una nota fiscal"));
}

bool IVentaNotaFiscal::CrearVenta(clsDB&, const typeMovimientoCuenta&, const clsImpuesto&, qint32, qint32&,
                                  QString& motivo) {
  motivo = NoDisponible();
  return false;
}
