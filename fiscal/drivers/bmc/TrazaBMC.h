#pragma once
#include "drivers/TrazaImpresoraFiscal.h"

// The BMC / HKA driver's trace ("_BMCTRACE.txt" in the documents folder);
// the cashier's key is hidden from it.
class TrazaBMC : public TrazaImpresoraFiscal {
 public:
  using TrazaImpresoraFiscal::TrazaImpresoraFiscal;

  static QString RutaPredeterminada() { return RutaEnDocumentos(QStringLiteral("_BMCTRACE.txt")); }
};
