#pragma once
#include <QString>

class clsDB;

// The step every customer card runs after it saved a customer: the
// customer gets its main branch "DEF" when it has none. A card save never
// re-activates the customer (a sale to it does), so what the user chose on
// the card stays as saved. Runs inside the caller's transaction; on a
// failure *error tells why and the transaction is doomed.
class PasoSedePrincipal {
 public:
  static bool Asegurar(clsDB& db, const QString& idCliente, QString* error = nullptr);
  // The end of a card's save: the step above, then the commit. On a
  // failure the transaction is rolled back and *error tells why.
  static bool AsegurarYConfirmar(clsDB& db, const QString& idCliente, QString* error = nullptr);
};
