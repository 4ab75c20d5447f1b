#pragma once
#include <QtGlobal>

#include "cambios/clsRegTS.h"

// A service order the sale invoices whole, with the stamp its row carried
// when it was loaded.
struct OrdenServicioCargada {
  qint32 idOrden = 0;
  clsRegTS Sello;
};
