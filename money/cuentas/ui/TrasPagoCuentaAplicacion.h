#pragma once
#include "cuentas/ITrasPagoCuenta.h"

// What follows a committed payment in the running program: its receipt
// with the withholding and cheque vouchers, then the invoices of the sales
// it settled in full.
class TrasPagoCuentaAplicacion : public ITrasPagoCuenta {
 public:
  void PagoRealizado(QWidget* propietario, clsDB& db, qint32 idPagoCuenta) override;
};
