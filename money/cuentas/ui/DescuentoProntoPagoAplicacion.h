#pragma once
#include "cuentas/IDescuentoProntoPagoMovimiento.h"

// The amount dialog's prompt-payment rule in the running program: the
// stored rules, offered with the program's pick list.
class DescuentoProntoPagoAplicacion : public IDescuentoProntoPagoMovimiento {
 public:
  TasaImpuesto SeleccionarDescuentoProntoPago(QWidget* propietario, qint32 idMovimientoCuenta) override;
};
