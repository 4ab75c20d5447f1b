/*
 * Issues what follows a payment, its receipt and then the invoices of sales it settled, ignoring
 * ids below 1.
 */
#include "cuentas/ui/TrasPagoCuentaAplicacion.h"

#include "cuentas/ComprobantesPagoCuenta.h"

void TrasPagoCuentaAplicacion::PagoRealizado(QWidget*, clsDB& db, qint32 idPagoCuenta) {
  if (idPagoCuenta <= 0) return;
  ComprobantesPagoCuenta comprobantes(db);
  comprobantes.ReciboPago(idPagoCuenta, true, true);
  comprobantes.FacturarVentasFiniquitadas(idPagoCuenta);
}
