#pragma once
#include <QString>
#include <QStringList>

#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

// One line of a transfer: a quantity of one item, unit and lot moving from
// one warehouse of the inventory to another, with its size-pattern cells.
// The posting hands the lines back with the quantities it read (see
// PosteoTraslado::RenglonesPosteados); a caller copies them into its own
// lines only once the transfer was committed.
struct RenglonTraslado {
  QString idItem;
  QString idUnidad = QStringLiteral("DEF");
  // "DEF" is the no-lot code; an empty lot moves the "DEF" rows.
  QString ItemCapaCodigo = QStringLiteral("DEF");
  QString idDepositoOrigen;
  QString idDepositoDestino;
  Monto Cant;
  // For the messages that name the line.
  QString Descripcion;
  // The cells the line moves; an empty idPatron means the item has none.
  DatosPatron Patron;
  // The item needs serial numbers.
  bool RequiereSerial = false;
  // One serial a unit when it does, as entered (they leave the source and
  // stand in the target with the line).
  QStringList Seriales;

  // Filled by the posting. The source's quantity after the move.
  Monto CantDepositoAnterior;
  // The target's quantity after the move; 0 when the target lies in an
  // external database (its row here is not touched).
  Monto CantDeposito;
  // True once the target's quantity was read back into SaldoExistencia.
  bool TieneSaldoExistencia = false;
  Monto SaldoExistencia;
};
