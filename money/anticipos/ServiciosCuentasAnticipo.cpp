#include "anticipos/ServiciosCuentasAnticipo.h"

#include "anticipos/ICuentasAnticipo.h"

ServiciosCuentasAnticipo::ServiciosCuentasAnticipo(std::shared_ptr<ServiciosCuentas> anterior,
                                                   std::shared_ptr<ICuentasAnticipo> cuentas)
    : anterior_(std::move(anterior)), cuentas_(std::move(cuentas)) {}

bool ServiciosCuentasAnticipo::RefrescarSaldosCuentas(bool indicador, QObject* propietario) {
  return anterior_ ? anterior_->RefrescarSaldosCuentas(indicador, propietario)
                   : ServiciosCuentas::RefrescarSaldosCuentas(indicador, propietario);
}

void ServiciosCuentasAnticipo::AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                               QWidget* dueno) {
  if (cuentas_) {
    cuentas_->AdelantoCliente(cliente, monto, concepto);
    return;
  }
  ServiciosCuentas::AdelantoCliente(cliente, monto, concepto, dueno);
}
