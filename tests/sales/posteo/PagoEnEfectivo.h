#pragma once
// The payment window of a sale or a refund: notes each opening and pays
// the whole amount asked in cash.
#include "cobros/IVentanasCobro.h"

class PagoEnEfectivo : public IVentanasCobro {
 public:
  bool Disponible() const override { return true; }
  bool CargarPagosVenta(qint32, PagosVenta&) override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago&, PagosVenta&) override { return true; }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& pagos) override {
    ++aperturas;
    pagos.LimpiarRenglones();
    LineaFormaDePago l;
    l.idFormaDePago = QStringLiteral("EFECTIVO");
    l.Monto = a.aPagar;
    pagos.AgregarLinea(l);
    return true;
  }
  int aperturas = 0;
};
