#pragma once
#include <QString>

class clsDB;

// The sales routes. There is no routes card: a route exists once a branch
// or a staff record names it, and this is the one place that adds it.
class RutasVenta {
 public:
  // Makes sure the route exists, in one statement that inserts it only when
  // it is missing, so two stations naming a new route at once both succeed
  // and leave one row. The code is stored as given (callers normalise it).
  // False for an empty code (nothing is written) and when the statement
  // failed (the database layer reports it). Inside the caller's
  // transaction when one is open.
  static bool AgregarRutaVenta(clsDB& db, const QString& codigo);
};
