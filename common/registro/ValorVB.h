#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QVariant>

#include <optional>

// The conversions that settings stored as text depend on, done the way the
// system's earlier programs did them so that values they wrote read back the
// same: numbers become text with the regional decimal separator and no
// grouping, and text becomes a whole number rounding halves to the even
// neighbour.
class ZEL_VUZAZIR_EXPORT ValorVB {
 public:
  // The value as text. Empty for an empty value; nullopt for a null or
  // absent value, or one that has no text form.
  static std::optional<QString> aTexto(const QVariant& v);

  // The value as a number: numbers as they are, True as -1, an empty value
  // as 0, text in the regional notation (blanks around it allowed, grouping
  // only where the locale puts it, "&H" hexadecimal). nullopt otherwise.
  static std::optional<double> aNumero(const QVariant& v);

  // aNumero rounded half to even to a 32-bit integer; nullopt when it is not
  // a number or does not fit.
  static std::optional<qint32> aEntero32(const QVariant& v);

  // Half-to-even rounding of a finite number to a whole number.
  static double redondearPar(double d);
};
