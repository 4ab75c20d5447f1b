#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"

class clsDB;

// The items of one sale summed by item and unit (the lines taken off the
// sale left out): the quantity, and the net price less the net discount
// plus the tax; and the sale's own grand total, as stored (what its bill
// and invoice charge). The touch point of sale shows them before it prints
// a pro-forma of the sale.
struct EstadoCuentaVenta {
  struct Fila {
    QString idItem;
    QString idUnidad;
    QString Descripcion;
    Monto Cantidad;
    Monto Total;
  };
  qint32 idVenta = 0;
  std::vector<Fila> Filas;
  Monto Total;

  // False, without a message, for a sale that is not stored or a query
  // that failed.
  static bool Cargar(clsDB& db, qint32 idVenta, EstadoCuentaVenta& estado);
};
