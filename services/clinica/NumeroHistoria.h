#pragma once
#include <QString>
#include <QtGlobal>

// A clinical history number as it is filed: upper case, a code of 12
// (blanks become "_"), and a number made of digits written without leading
// zeros and padded with "0" to 6 digits (4567 and 04567 are both 004567).
// A number made of digits beyond the 32 bits the numbers are kept in is
// refused rather than filed under some other number.
class NumeroHistoria {
 public:
  static constexpr qint32 kLargo = 12;
  static constexpr qint32 kDigitosMinimos = 6;

  enum class Estado {
    Vacio,        // no number given
    Valido,       // `numero` holds it
    FueraDeRango  // digits beyond 2147483647
  };
  struct Normalizado {
    Estado estado = Estado::Vacio;
    QString numero;
  };

  static Normalizado Normalizar(const QString& texto);
};
