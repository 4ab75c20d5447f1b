#pragma once
#include <QString>

class QObject;
class clsDB;

// The service parameters of one service item, opened from the item card's
// options. The service catalogue installs the window; until it does, the
// card tells the user that this part is not available here.
class IParametrosServicioItem {
 public:
  virtual ~IParametrosServicioItem() = default;
  virtual bool Disponible() const { return false; }
  // Shows the item's parameters modally over `padre`, on `db`; saves only
  // with `permitirEdicion` (the card's own edit right). The window saves on
  // its own and tells the card nothing.
  virtual void Mostrar(QObject* padre, clsDB& db, const QString& idItem, const QString& idDepartamento,
                       bool permitirEdicion);
};
