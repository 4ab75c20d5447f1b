#pragma once
#include <QtGlobal>

#include "ordenes/typeDatosServicio.h"

// What an order hands to the sale window that invoices it: the whole order
// (Renglon and Cuota 0) or one instalment of one line.
struct typeFacturacionServicio {
  typeDatosServicio DatosServicio;
  bool OrdenCompleta = false;
  qint32 Renglon = 0;
  qint32 Cuota = 0;
};
