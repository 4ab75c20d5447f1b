/*
 * Stands in front of the accounts' services installed before it. Customer advances go to cuentas_
 * when there is one; the other calls, and advances without it, go to anterior_, and with neither
 * the base class answers. Either pointer may be null.
 */
#include "anticipos/ServiciosCuentasAnticipo.h"

#include "anticipos/ICuentasAnticipo.h"

ServiciosCuentasAnticipo::ServiciosCuentasAnticipo(std::shared_ptr<ServiciosCuentas> anterior,
                                                   std::shared_ptr<ICuentasAnticipo> cuentas)
    : anterior_(std::move(anterior)), cuentas_(std::move(cuentas)) {}

bool ServiciosCuentasAnticipo::RefrescarSaldosCuentas(bool indicador, QObject* propietario) {
  // The qualified name runs the base version directly; an unqualified call would come back to this
  // override without end.
  return anterior_ ? anterior_->RefrescarSaldosCuentas(indicador, propietario)
                   : ServiciosCuentas::RefrescarSaldosCuentas(indicador, propietario);
}

AdelantoCuenta ServiciosCuentasAnticipo::AdelantoCliente(const QString& cliente, const Monto& monto,
                                                         const QString& concepto, QWidget* dueno) {
  // ICuentasAnticipo takes no owner window, so dueno is dropped on this path.
  if (cuentas_) return cuentas_->AdelantoCliente(cliente, monto, concepto);
  return anterior_ ? anterior_->AdelantoCliente(cliente, monto, concepto, dueno)
                   : ServiciosCuentas::AdelantoCliente(cliente, monto, concepto, dueno);
}

AdelantoCuenta ServiciosCuentasAnticipo::AdelantoClienteVinculado(const QString& cliente, const Monto& monto,
                                                                  const QString& concepto, QWidget* dueno,
                                                                  const DentroAdelanto& dentro) {
  // Once cuentas_ is set its answer is final: if it cannot run dentro it returns an empty
  // AdelantoCuenta, and anterior_ is not tried.
  if (cuentas_) return cuentas_->AdelantoClienteVinculado(cliente, monto, concepto, dentro);
  return anterior_ ? anterior_->AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro)
                   : ServiciosCuentas::AdelantoClienteVinculado(cliente, monto, concepto, dueno, dentro);
}

void ServiciosCuentasAnticipo::NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor, QWidget* dueno) {
  if (anterior_)
    anterior_->NuevoPagoProveedor(idMovimientoCuenta, proveedor, dueno);
  else
    ServiciosCuentas::NuevoPagoProveedor(idMovimientoCuenta, proveedor, dueno);
}
