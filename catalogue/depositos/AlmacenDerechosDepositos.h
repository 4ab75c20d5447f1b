#pragma once
#include <QList>
#include <QString>

#include "depositos/DerechoDeposito.h"

class clsDB;

// The warehouses each user is bound to. A user with no right at all may use
// every warehouse; with one or more, only those of the inventory at hand.
// Adding and removing each run in a transaction of their own; the caller
// shows any message after they return.
class AlmacenDerechosDepositos {
 public:
  explicit AlmacenDerechosDepositos(clsDB& db) : db_(db) {}

  // The user's rights in the inventory, by warehouse code.
  bool Lista(const QString& usuario, const QString& inv, QList<DerechoDeposito>& derechos);
  // True when the code is a normal (not a link) warehouse of the inventory.
  bool EsDepositoNormal(const QString& inv, const QString& codigo);
  // Grants the warehouse with the default rights (back office and point of
  // sale), replacing a right the user already had to it.
  bool Agregar(const QString& usuario, const QString& inv, const QString& codigo);
  bool Quitar(const QString& usuario, const QString& inv, const QString& codigo);
  // True when this right is the user's only one in any inventory: once it
  // goes, the user may use every warehouse again.
  bool EsUltimoDerecho(const QString& usuario, const QString& inv, const QString& codigo);
  // The user is bound to fixed warehouses: holds a right in any inventory.
  // leido, when given, tells whether the rights could be read.
  bool TieneDepositosAsignados(const QString& usuario, bool* leido = nullptr);
  // Whether the document windows offer the user the inventory's warehouse:
  // every one to a user bound to none, otherwise only those granted in that
  // inventory. Rights that cannot be read offer nothing.
  bool PuedeUsarDeposito(const QString& usuario, const QString& inv, const QString& codigo);

  // The search of the inventory's warehouses whose code or description
  // holds the text, taken literally.
  QString ConsultaBusqueda(const QString& inv, const QString& texto) const;

 private:
  clsDB& db_;
};
