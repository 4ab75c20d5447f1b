#pragma once
#include <QtGlobal>

#include "numeros/TasaImpuesto.h"

class QWidget;

// The prompt-payment rule that the amount dialog applies to a movement:
// the rule's rate, chosen by the user among the rules that fit. Until the
// prompt-payment rules are installed there is no discount (rate 0).
class IDescuentoProntoPagoMovimiento {
 public:
  virtual ~IDescuentoProntoPagoMovimiento() = default;
  virtual TasaImpuesto SeleccionarDescuentoProntoPago(QWidget* /*propietario*/, qint32 /*idMovimientoCuenta*/) {
    return TasaImpuesto();
  }
};
