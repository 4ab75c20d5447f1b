#pragma once
#include <QString>
#include <QtGlobal>

// How many packages a quantity of an item's principal unit fills: the
// smallest larger unit is the package, a partial package counts as one.
struct typeInfoBulto {
  bool EsBulto = false;
  qint32 Bultos = 0;
  QString NombreBulto;
};
