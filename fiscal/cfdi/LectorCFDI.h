#pragma once
#include <QByteArray>
#include <QString>

// Reads what the lists of invoices show straight from a CFDI file, without
// a full parse of the voucher.
class LectorCFDI {
 public:
  // The receiver's RFC (upper case); empty when the file names none or is
  // no voucher.
  static QString RFCReceptor(const QByteArray& xml);
};
