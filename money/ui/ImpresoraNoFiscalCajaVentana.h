#pragma once
#include "reportes/IImpresoraNoFiscalCaja.h"

// The workstation's fiscal printer as the register prints its shift reports
// on it: enabled when the printer's settings give it the cash closings and
// its family prints non-fiscal documents. The text prints through the
// fiscal printer window, shown modally over the active window; a printer
// that fails leaves its log on screen until the cashier closes it.
class ImpresoraNoFiscalCajaVentana : public IImpresoraNoFiscalCaja {
 public:
  bool Habilitada() override;
  int Ancho() override;
  bool ImprimirTextoNoFiscal(const QString& texto) override;
};
