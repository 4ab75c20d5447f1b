#pragma once
// The cashier who takes exactly the amount the payment window shows, in
// cash (paid out on a return), keeping each amount shown.
#include <vector>

#include "cobros/IVentanasCobro.h"
#include "numeros/Monto.h"

class CajeroExacto : public IVentanasCobro {
 public:
  std::vector<Monto> mostrados;
  bool Disponible() const override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& pagos) override {
    mostrados.push_back(a.aPagar);
    LineaFormaDePago efectivo;
    efectivo.idFormaDePago = QStringLiteral("EFECTIVO");
    efectivo.Monto = a.aPagar;
    pagos.AgregarLinea(efectivo);
    return true;
  }
};
