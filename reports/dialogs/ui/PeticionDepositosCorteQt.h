#pragma once
#include "dialogs/PeticionDepositosCorte.h"

// The items and warehouses question with a cut-off date answered by
// frmQryDepositos: its lists are read from the database, the listing's
// settings applied, the cut-off field opened on today, and what the user
// accepted goes back.
class PeticionDepositosCorteQt {
 public:
  // False when a list cannot be read, when the user cancels and in runs
  // without a screen.
  static bool Pedir(clsDB& db, const QString& inventario, bool expreso, const PeticionDepositos::Preparacion& p,
                    const QDate& hoy, PeticionDepositosCorte::Respuesta& r);
  // Makes it the report library's question.
  static void Instalar();
};
