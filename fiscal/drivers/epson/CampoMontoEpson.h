#pragma once
#include <QByteArray>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The numeric fields of the Epson documents: digits only, no separator,
// the integer part as it is and the decimals cut (never rounded), and the
// rate as four digits of hundredths of a percent. A figure the field
// cannot carry is told apart before the document starts, so the printer
// never gets a field that lost its leading digits or its sign.
class CampoMontoEpson {
 public:
  static constexpr int kDigitosTasa = 4;

  // The integer part, then exactly `decimales` decimals (1.5 with 3 gives
  // 1500). For amounts of 0 or more.
  static QByteArray Digitos(const Monto& valor, int decimales);
  // The rate times ten thousand, four digits filled with zeros (0.12 gives
  // 1200).
  static QByteArray Tasa(const TasaImpuesto& tasa);
  // The rate fits the four digits exactly: not negative, below 100 % and
  // no finer than a hundredth of a percent.
  static bool TasaAdmitida(const TasaImpuesto& tasa);
};
