#pragma once
#include "pagos/ILectorChequePago.h"

// A payment by cheque reads the cheque's MICR line through the fiscal
// printer's cheque window, when one is installed and the printer handles
// cheques.
class LectorChequePagoFiscal : public ILectorChequePago {
 public:
  QString LeerMICRCheque(const Monto& monto) override;
};
