#pragma once
#include <QDateTime>
#include <QString>

#include "numeros/Monto.h"

// One stock row of an item as the stock detail card lists it: the row's key
// (inventory, warehouse, presentation and lot), its quantity, the
// presentation's simple units, who last adjusted or transferred it and
// when, and its shelf.
struct FilaCantidadItem {
  QString Inv;
  QString idDeposito;
  QString idUnidad;
  QString ItemCapaCodigo;
  Monto Cantidad;
  Monto Multiplicador;
  QString idUsuario;
  // Null when no adjustment or transfer has touched the row yet.
  QDateTime FechaAjuste;
  // Empty when the row has no shelf.
  QString Puesto;
};
