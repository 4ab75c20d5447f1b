#pragma once
#include "dialogs/PeticionDepositos.h"

// The items and warehouses question of the stock and price listings
// answered by frmQryDepositos: its lists are read from the database, the
// listing's settings applied, and what the user accepted goes back.
class PeticionDepositosQt {
 public:
  // False when a list cannot be read, when the user cancels and in runs
  // without a screen.
  static bool Pedir(clsDB& db, const QString& inventario, bool expreso, const PeticionDepositos::Preparacion& p,
                    FiltroItems& filtro);
  // Makes it the report library's question.
  static void Instalar();
};
