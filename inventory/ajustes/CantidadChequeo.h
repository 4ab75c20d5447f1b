#pragma once
#include <QLocale>
#include <QString>
#include <optional>

#include "numeros/Monto.h"

// Reads what the user typed as the counted quantity of a stock check line.
// An empty box is a count of nothing; a number keeps its decimals (a
// quantity is never cut to a whole number); anything that is not a number,
// or is below zero, is refused with the reason, so that a slip of the
// finger is never stored as a count.
class CantidadChequeo {
 public:
  struct Lectura {
    std::optional<Monto> cantidad;  // no value when refused
    QString motivo;                 // why it was refused
  };
  static Lectura Leer(const QString& texto, const QLocale& locale = QLocale());
};
