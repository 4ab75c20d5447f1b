#pragma once
#include <QString>

// An item exchange on a service line: the item taken in from the customer
// and the item handed out, each with its unit and warehouse. No item taken
// in means the line is no exchange.
struct typeCambioItemsServicio {
  QString CambioItemEntra;
  QString CambioUnidadEntra;
  QString CambioDepositoEntra;
  QString CambioItemSale;
  QString CambioUnidadSale;
  QString CambioDepositoSale;

  bool EsCambio() const { return !CambioItemEntra.isEmpty(); }
  bool operator==(const typeCambioItemsServicio&) const = default;
};
