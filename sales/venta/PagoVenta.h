#pragma once
#include <QString>

#include "numeros/Monto.h"

// One payment line of a sale as the payment entry takes it and the posting
// stores it: the payment form, the amount in its currency and that
// currency's rate, and the form's reference (card, bank, cheque).
struct PagoVenta {
  QString idFormaPago;
  Monto MontoPago;
  QString Moneda;
  Monto FactorCambio = Monto(1);
  QString Referencia;
  QString Banco;
};
