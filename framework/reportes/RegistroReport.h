#pragma once
#include <QVariant>
#include <deque>

#include "reportes/ItemReport.h"

// One record of a report grid: its items in column-index order.
class RegistroReport {
 public:
  // Adds an item; the reference stays valid while the record lives.
  ItemReport& AgregarItem(const QVariant& valor);
  int CantidadItems() const { return static_cast<int>(items_.size()); }
  // nullptr when the record has no item at that position.
  ItemReport* ItemEn(int posicion);
  const ItemReport* ItemEn(int posicion) const;

 private:
  std::deque<ItemReport> items_;
};
