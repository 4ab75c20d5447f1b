#pragma once
#include <QString>

#include <vector>

#include "restaurante/CuentaAbierta.h"

class clsDB;

// The open accounts of an ambient: stored sales with a table that are
// neither completed nor annulled, by sale number.
class CuentasAbiertas {
 public:
  // False when they cannot be read (the database layer tells why).
  static bool Leer(clsDB& db, const QString& ambiente, std::vector<CuentaAbierta>& cuentas);
};
