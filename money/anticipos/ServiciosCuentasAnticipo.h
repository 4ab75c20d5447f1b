#pragma once
#include <memory>

#include "ServiciosCuentas.h"

class ICuentasAnticipo;

// The accounts' services as the other windows reach them: a customer's
// advance goes to the accounts' side of an advance (the same one the cash
// register uses); whatever else was installed before keeps answering the
// rest.
class ServiciosCuentasAnticipo : public ServiciosCuentas {
 public:
  ServiciosCuentasAnticipo(std::shared_ptr<ServiciosCuentas> anterior, std::shared_ptr<ICuentasAnticipo> cuentas);

  bool RefrescarSaldosCuentas(bool indicador, QObject* propietario) override;
  AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                 QWidget* dueno) override;
  void NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor, QWidget* dueno) override;
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          QWidget* dueno, const DentroAdelanto& dentro) override;

 private:
  std::shared_ptr<ServiciosCuentas> anterior_;
  std::shared_ptr<ICuentasAnticipo> cuentas_;
};
