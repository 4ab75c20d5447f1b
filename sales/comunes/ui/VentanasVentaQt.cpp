/*
 * Runs each selling dialog modally on the stack and reduces it to one answer. The account
 * statement and the voucher count only when accepted; a dismissed statement gives Cerrado.
 */
#include "comunes/ui/VentanasVentaQt.h"

#include <QWidget>

#include "codigos/ui/frmSolicitarBarcode.h"
#include "comunes/ComprobanteRetencionVenta.h"
#include "comunes/EstadoCuentaVenta.h"
#include "comunes/ui/frmEstablecerComprobanteVenta.h"
#include "comunes/ui/frmEstadoDeCuentaVenta.h"

qint32 VentanasVentaQt::MostrarEstadoDeCuentaVenta(const EstadoCuentaVenta& estado) {
  frmEstadoDeCuentaVenta f(estado);
  if (f.exec() != QDialog::Accepted) return Cerrado;
  return f.Resultado();
}

QString VentanasVentaQt::PedirCodigoBarras(QObject* dueno) {
  frmSolicitarBarcode f(qobject_cast<QWidget*>(dueno));
  f.exec();
  return f.CodigoNumericoSalida();
}

// On false the caller's comprobante is untouched, because the dialog edits its own copy.
bool VentanasVentaQt::PedirComprobanteRetencionVenta(ComprobanteRetencionVenta& comprobante) {
  frmEstablecerComprobanteVenta f(comprobante);
  if (f.exec() != QDialog::Accepted) return false;
  comprobante = f.Comprobante();
  return true;
}
