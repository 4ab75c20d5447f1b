#pragma once
#include <memory>

#include "ServiciosCuentas.h"

// The refresh of every cached balance in the synchronisation window
// (process 20004), over the caller's window, or without a window when
// nobody is at the screen. The other accounts' services go to what was
// installed before, and so does the refresh while its process is not
// installed.
class ServiciosCuentasSincronizacion : public ServiciosCuentas {
 public:
  explicit ServiciosCuentasSincronizacion(std::shared_ptr<ServiciosCuentas> anterior)
      : anterior_(std::move(anterior)) {}

  bool RefrescarSaldosCuentas(bool indicador, QObject* propietario) override;
  AdelantoCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                 QWidget* dueno) override;
  void NuevoPagoProveedor(qint32 idMovimientoCuenta, const QString& proveedor, QWidget* dueno) override;
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          QWidget* dueno, const DentroAdelanto& dentro) override;

 private:
  std::shared_ptr<ServiciosCuentas> anterior_;
};
