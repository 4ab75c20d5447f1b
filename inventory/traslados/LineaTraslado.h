#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

// One line of a stock transfer: a quantity of one item, unit and lot that
// leaves a source warehouse (idDepositoAnterior) for a target warehouse
// (idDeposito), with its cells when the item has a size pattern.
struct LineaTraslado {
  QString idItem;
  QString Descripcion;
  QString idDeposito;
  QString idDepositoAnterior;
  // The target's quantity after the move; 0 until the transfer is posted.
  Monto CantDeposito;
  // The source's quantity: the stock the window found there when the line
  // was added, the quantity left there once the transfer is posted.
  Monto CantDepositoAnterior;
  Monto Cant;
  // An empty idPatron: the item has no size pattern.
  DatosPatron Patron;
  bool RequiereSerial = false;
  QString idUnidad;
  // "DEF" is the lot of an item without lots; an empty code becomes "DEF".
  QString ItemCapaCodigo;
  // The posting read the target's quantity back (SaldoExistencia).
  bool TieneSaldoExistencia = false;
  Monto SaldoExistencia;
  // The ledger row the line was stored in; 0 while it is not stored.
  qint32 idMovimientoInventario = 0;
};
