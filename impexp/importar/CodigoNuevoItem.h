#pragma once
#include <QString>

class clsDB;
class clsSQLSyntaxEngine;

// The code a review row's new item is created under, as the user types it
// in the review: made a standard item code and checked against the items
// already registered.
class CodigoNuevoItem {
 public:
  static constexpr int kLongitud = 12;
  // Trimmed, inner blanks as "_", cut to 12 characters, upper case.
  static QString Acomodar(const QString& codigo);
  // Whether an item has the code (hidden ones too: the code is taken all
  // the same). False with `exito` false when the look-up failed.
  static bool Registrado(clsDB& db, const clsSQLSyntaxEngine& sintaxis, const QString& codigo, bool& exito);
};
