#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The goods exit of the supplies an order consumed, posted by the sale that
// invoices the order whole, inside that sale's transaction: the sale and
// the exit are kept together or not at all. Only supplies not issued yet
// are posted, so a sale saved again issues nothing twice. Until the service
// orders install their own, nothing is posted.
class ISalidaInsumosOrdenVenta {
 public:
  virtual ~ISalidaInsumosOrdenVenta() = default;
  // In the caller's transaction; never asks. False with the reason.
  virtual bool DarSalidaInsumosOrden(clsDB& db, qint32 idOrden, QString& razon);
};
