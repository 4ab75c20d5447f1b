#pragma once
// A price look-up with fixed prices per item for the options dialog's
// tests: an item without a price is not priced, as when the user gives up
// in the price engine's prompt.
#include <QHash>
#include <QStringList>

#include "precios/IUbicadorPrecio.h"

class PreciosInstalacion : public IUbicadorPrecio {
 public:
  QHash<QString, Monto> precios;
  QStringList consultados;
  bool UbicarPrecio(PriceQuery& q, clsDB&) override {
    consultados << q.idItem + u'/' + q.Unidad;
    if (!precios.contains(q.idItem)) return false;
    q.idLista = QStringLiteral("L1");
    q.Precio = precios.value(q.idItem);
    q.ClaseI = 2;
    q.Exento = q.idItem == QStringLiteral("GRIFO");
    q.PrecioManual = false;
    return true;
  }
};
