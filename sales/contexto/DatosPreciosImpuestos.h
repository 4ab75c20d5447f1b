#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// Small readings of the price and tax data that the selling and price
// windows share. Database errors reach the caller through the database
// layer.
class DatosPreciosImpuestos {
 public:
  // A typed price rounded to the precision of its list (one to three
  // decimals, halves to the even digit); any other precision, or an
  // unknown list, gives the price back as typed.
  static Monto RedondearPrecioLista(clsDB& db, const QString& idLista, const Monto& precio);
  // The item's tax class and exemption (an exempt item's class is 0);
  // false, and both left as they were, when the item does not exist.
  static bool DatosImpuestoItem(clsDB& db, const QString& idItem, qint32& claseI, bool& exento);
};
