#pragma once
#include <memory>

#include "ServiciosCuentas.h"

// The accounts' services of the ledger: the refresh of every cached
// balance, with its window over an owner, or unattended (no owner: the
// start-up command "refrescarsaldosreportesclientes"), and the payment of a
// purchase's payable through the statement of its supplier. Whatever was
// installed before keeps answering the rest.
class ServiciosCuentasLibro : public ServiciosCuentas {
 public:
  explicit ServiciosCuentasLibro(std::shared_ptr<ServiciosCuentas> anterior) : anterior_(std::move(anterior)) {}

  bool RefrescarSaldosCuentas(bool indicador, QObject* propietario) override;
  AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                 QWidget* dueno) override;
  void NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor, QWidget* dueno) override;
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          QWidget* dueno, const DentroAdelanto& dentro) override;

 private:
  std::shared_ptr<ServiciosCuentas> anterior_;
};
