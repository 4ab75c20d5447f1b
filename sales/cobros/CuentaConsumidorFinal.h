#pragma once
#include <QString>

// The final consumer (the built-in customer "DEF", "CONSUMIDOR FINAL", or a
// sale that names no customer) is whoever walks in: its account belongs to
// nobody in particular, so it never holds money in anyone's favour. A
// return is never kept there as credit (it goes back through the box, or
// is made out to the customer it belongs to), and whatever credit an older
// database left there is never offered to pay a sale.
class CuentaConsumidorFinal {
 public:
  static bool Es(const QString& idCliente);

  // Why a return of the final consumer was not kept as credit on its
  // account.
  static QString TextoSinCredito();
};
