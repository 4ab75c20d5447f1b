#pragma once
#include "drivers/TrazaImpresoraFiscal.h"

// The Epson driver's trace ("_EPSONTRACE.txt" in the documents folder).
// Frames of this family carry no key or password.
class TrazaEpson : public TrazaImpresoraFiscal {
 public:
  using TrazaImpresoraFiscal::TrazaImpresoraFiscal;

  static QString RutaPredeterminada() { return RutaEnDocumentos(QStringLiteral("_EPSONTRACE.txt")); }
};
