#pragma once
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// What a payment takes out of the company's bank accounts, weighed before
// its transaction begins against what each account has available now (the
// movements window's "Disponible:" figure: the opening balance and the
// open movements already released, less the expenses it shows as
// "Bloqueado:", which are spoken for). Above it the user is warned and
// chooses whether the payment goes on; the bank may cover an overdraft, so
// the payment is not refused outright.
class SaldoDisponibleBanco {
 public:
  SaldoDisponibleBanco(clsDB& db, SesionCaja sesion);

  // The account's available balance; nothing when it cannot be read or is
  // not an account of the session's company.
  std::optional<Monto> Disponible(const QString& idCB);

  // The accounts and the amounts (above 0) that leave them; lines of one
  // account are added up. True when the payment may go on: nothing leaves
  // above what is available, the user answered Yes, or a transaction is
  // open (nobody is asked then; the caller asked before beginning it).
  bool ConfirmarSalidas(const std::vector<std::pair<QString, Monto>>& salidas);

  // The warning for an account.
  static QString Texto(const QString& idCB, const QString& salida, const QString& disponible);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
