#pragma once
#include <QtGlobal>

#include "cobros/CobrosVenta.h"

// The stored sale's cash and receivable facts of CobrosVenta, with the VAT
// withholding window of the tax module opened on the sale.
class CobrosVentaVentanas : public CobrosVenta {
 public:
  using CobrosVenta::CobrosVenta;

  // Shown only when the sale has tax rows; true when the new withholding
  // was stored.
  bool EditarRetencionIVA(qint32 idVenta) override;
  // The tax module's breakdown window, read-only, on the lines' engine.
  void MostrarDesgloseImpuesto(clsImpuesto* motor, const Monto& baseImponible, bool permitirCambiarImpuesto) override;
};
