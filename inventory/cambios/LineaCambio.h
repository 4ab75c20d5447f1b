#pragma once
#include <QString>

// One line of a warranty exchange: a defective unit going back to the
// supplier and its replacement coming in, both serials of one item.
struct LineaCambio {
  QString idItem;
  // Shown only; the stored line keeps the item code.
  QString Descripcion;
  QString DepositoEntrada;
  QString SerialEntrada;
  QString DepositoSalida;
  QString SerialSalida;

  bool operator==(const LineaCambio&) const = default;
};
