#pragma once
#include <QString>

#include "numeros/Monto.h"

// The cheque print and endorse step of the fiscal printer, as a payment
// line by cheque asks for it: the MICR line read from the cheque when the
// printer handles cheques and the user accepted, else nothing. Without a
// fiscal printer that handles cheques nothing is read.
class ILectorChequePago {
 public:
  virtual ~ILectorChequePago() = default;
  virtual QString LeerMICRCheque(const Monto& /*monto*/) { return {}; }
};
