#pragma once
#include <QtGlobal>

class QWidget;
class clsDB;

// What follows a payment on account once it is committed: its receipt and
// vouchers, and the invoicing of the sales it settled in full. The
// receipts part installs it; until then nothing follows.
class ITrasPagoCuenta {
 public:
  virtual ~ITrasPagoCuenta() = default;
  virtual void PagoRealizado(QWidget* /*propietario*/, clsDB& /*db*/, qint32 /*idPagoCuenta*/) {}
};
