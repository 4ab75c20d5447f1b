#pragma once
#include <QString>
#include <optional>

#include "numeros/Monto.h"

// One data row of a count sheet as read: the item code of column A, the
// count in the item's main unit (column B) and in packages (column C). A
// count is present only when its cell held a number (or a text that reads as
// one); an empty or wordy cell means nothing was counted in that unit.
struct RenglonHojaConteo {
  // The sheet's own row number (5 for the first data row), for messages.
  int fila = 0;
  QString codigo;
  std::optional<Monto> cantidad;
  std::optional<Monto> empaques;
};
