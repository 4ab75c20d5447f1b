#pragma once
#include <QString>

#include "numeros/Monto.h"

// One line of a transfer: a quantity of one item, unit and lot moving from
// one warehouse of the inventory to another.
struct RenglonTraslado {
  QString idItem;
  QString idUnidad = QStringLiteral("DEF");
  QString ItemCapaCodigo = QStringLiteral("DEF");
  QString idDepositoOrigen;
  QString idDepositoDestino;
  Monto Cant;
};
