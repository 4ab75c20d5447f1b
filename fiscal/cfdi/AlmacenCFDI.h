#pragma once
#include <QString>
#include <QtGlobal>

#include "cfdi/RegistroCFDI.h"

class clsDB;

// Reads the electronic-invoice records of the issued documents. Every
// value is bound; nothing here opens a transaction, so it reads inside the
// caller's when there is one.
class AlmacenCFDI {
 public:
  explicit AlmacenCFDI(clsDB& db) : db_(db) {}

  // The document of a sale's electronic invoice, 0 when the sale has none
  // or it could not be read. A sale with an invoice and a credit note that
  // annulled it answers the invoice (its first document).
  qint32 IdFacturaCFDIVenta(qint32 idVenta);
  // The record of document idFactura; false when there is none or it could
  // not be read (then *error says why).
  bool Leer(qint32 idFactura, RegistroCFDI& r, QString* error = nullptr);
  // The sale's invoice is recorded as cancelled.
  bool CanceladoVenta(qint32 idVenta);

 private:
  clsDB& db_;
};
