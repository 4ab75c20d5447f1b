#pragma once
#include <QtGlobal>

#include "cobros/CobrosVenta.h"

// The stored sale's cash and receivable facts of CobrosVenta, with the VAT
// withholding window of the tax module opened on the sale, the amount
// window and the payment entry of every document. Every member of the
// interface is answered here or by CobrosVenta.
class CobrosVentaVentanas : public CobrosVenta {
 public:
  using CobrosVenta::CobrosVenta;

  // Shown only when the sale has tax rows; true when the new withholding
  // was stored.
  bool EditarRetencionIVA(qint32 idVenta) override;
  // The tax module's breakdown window, read-only, on the lines' engine.
  void MostrarDesgloseImpuesto(clsImpuesto* motor, const Monto& baseImponible, bool permitirCambiarImpuesto) override;
  // The documents' amount window, proposing `monto`.
  bool PedirMonto(const QString& texto, Monto& monto) override;
  // The payment entry every document takes money through, on the sale's
  // payments already stored.
  bool SolicitarFormaDePago(IVentanaVenta* ventana, PagosVenta& pagos, const Monto& monto, qint32 origen,
                            qint32 idVenta) override;
};
