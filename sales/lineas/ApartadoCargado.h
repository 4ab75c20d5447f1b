#pragma once
#include <QtGlobal>

#include "numeros/Monto.h"

// A layaway row loaded into a sale, with the quantity it held then: the
// sale takes it only while the row still holds that.
struct ApartadoCargado {
  qint32 id = 0;
  Monto cant;
};
