#include "venta/EmisionFacturaCFDIVenta.h"

#include "venta/clsRegistroVenta.h"

bool EmisionFacturaCFDIVenta::EmitirFacturaDocumento(qint32 idFactura, QString& motivo) {
  // The sale document tells the user itself why it did not issue.
  motivo.clear();
  clsRegistroVenta venta;
  return venta.EmitirFacturaNumeroDocumento(idFactura);
}
