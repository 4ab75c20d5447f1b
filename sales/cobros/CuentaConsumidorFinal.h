#pragma once
#include <QString>

class clsDB;

// The final consumer (the built-in customer "DEF", "CONSUMIDOR FINAL", or a
// sale that names no customer) is whoever walks in: its account belongs to
// nobody in particular, so it never holds money in anyone's favour. A
// return is never kept there as credit (it goes back through the box, or
// is made out to the customer it belongs to), no advance, receipt or credit
// note is ever written there (it could never be spent: the money belongs
// to the customer who paid it), and whatever credit an older database left
// there is never offered to pay a sale.
class CuentaConsumidorFinal {
 public:
  static bool Es(const QString& idCliente);

  // The customer's name as the till and the cards show it (the built-in
  // customer's for an empty id), else its code.
  static QString Nombre(clsDB* db, const QString& idCliente);

  // Why a return of the final consumer, named `nombre`, was not kept as
  // credit on its account.
  static QString TextoSinCredito(const QString& nombre);

  // Why money on account (an advance, a receipt, a credit note) is not
  // taken for the final consumer, named `nombre`, and what to do instead.
  static QString TextoSinAbono(const QString& nombre);

  // Whether a movement of kind `origen` (idOrigenMovimientoCuenta) of
  // account `idCuenta` for customer `idCliente` would be money in the
  // final consumer's favour that no sale of its own asked for: an advance
  // or a credit note of the receivables. Returns and fiscal notes of a
  // sale are judged by their own postings.
  static bool EsAbonoSinDueno(const QString& idCuenta, const QString& origen, const QString& idCliente);
};
