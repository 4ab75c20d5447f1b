#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// An open restaurant account as a list of accounts shows it.
struct CuentaAbierta {
  qint32 idVenta = 0;
  QString Mesa;
  QString idCliente;
  Monto GranTotal;
};
