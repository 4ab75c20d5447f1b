#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "ordenes/typeGiros.h"

// The maths of an instalment plan: the down payment kept between its
// minimum and the total, the remainder, the amount of each instalment and
// the dated list of instalments, each with and without tax. Nothing here
// reads the database or shows anything; the window hands in the record as
// its boxes hold it and the tax rate of the record's class.
class CalculoGiros {
 public:
  // A plan longer than this (a century of monthly instalments) is refused:
  // a tiny fixed amount on a large remainder would otherwise list millions.
  static constexpr qint32 kMaximoCuotas = 1200;

  struct Resultado {
    // Empty when the plan was computed; otherwise why it was not (the
    // record then keeps its down payment only).
    QString motivo;
    // False when nothing is left to finance (the instalments panel is hidden).
    bool hayCuotas = false;
    bool ok() const { return motivo.isEmpty(); }
  };

  // Computes the plan in place. By number of instalments every instalment
  // is the remainder over the count in the currency's smallest amounts
  // (GiroPorNumero) except the last, which takes what is left, so the plan
  // adds up to the total exactly. With a fixed amount the instalments are
  // that amount in the currency's smallest amounts (EnMinimos) and the last
  // one the rest. `minimo` is the currency's
  // smallest amount, within which the down payment counts as the whole
  // total.
  static Resultado Calcular(typeGiros& g, const TasaImpuesto& alicuota, const Monto& minimo);

  // The instalment of a remainder split by number: the remainder over the
  // count rounded to a whole number of `minimo` (half to even), so every
  // instalment but the last is an amount the customer can pay and a
  // prompt can show. When rounding up would leave the last instalment
  // nothing, the amount is rounded down instead: the count asked is kept.
  // 0 when even that is less than `minimo`; one instalment is the whole
  // remainder, and a remainder of nothing or less is divided as it is.
  static Monto GiroPorNumero(const Monto& restante, qint32 cuotas, const Monto& minimo);

  // An amount rounded to a whole number of `minimo`, half to even; as it
  // is when `minimo` is nothing.
  static Monto EnMinimos(const Monto& monto, const Monto& minimo);

  // The down payment as a percentage of the total (0 for a total of 0).
  static Monto Porcentaje(const typeGiros& g);

  // The amount of an instalment without its tax.
  static Monto SinImpuesto(const Monto& conImpuesto, bool exento, const TasaImpuesto& alicuota);

  static QString MotivoMontoCero();
  static QString MotivoCuotaCero();
  static QString MotivoDemasiadasCuotas();
};
