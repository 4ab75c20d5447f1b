#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

// One entry of the voucher's tax summary: a VAT transferred at one rate
// (Importe and TasaPorcentaje; a rate of 0 % is a tax too, of amount 0), a
// withholding (Retenido, of kind TipoRetencion), or the summary of a voucher
// without any tax (SinImpuestos, all zero).
struct ImpuestoCFDI {
  static constexpr qint32 kRetencionISR = 0;
  static constexpr qint32 kRetencionIVA = 1;

  Monto Importe;
  // 16 for 16 %.
  Monto TasaPorcentaje;
  qint32 TipoRetencion = kRetencionISR;
  Monto Retenido;
  bool SinImpuestos = false;

  bool EsRetencion() const { return !Retenido.esCero(); }
  bool EsVacio() const { return SinImpuestos; }
};
