#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "restaurante/CuentaAbierta.h"

class clsDB;

// The open accounts of an ambient a line may move to: the accounts every
// list of open accounts offers (stored drafts of the point of sale, neither
// completed nor annulled), by number, but the account the line comes from.
class CuentasAbiertas {
 public:
  // False when they cannot be read (the database layer tells why).
  static bool Leer(clsDB& db, const QString& ambiente, qint32 excluida, std::vector<CuentaAbierta>& cuentas);
};
