#pragma once
#include <QDate>
#include <QString>

#include <optional>

#include "numeros/Monto.h"

// The number and date fields of the VMAX commands and answers.
class CamposVMAX {
 public:
  // An amount as the printer's fields take it: digits only, no sign, no
  // separator, the whole part filled with zeros on the left to ancho minus
  // decimales digits, then `decimales` digits of the fraction, cut (or
  // rounded half away from zero when `redondear`). The absolute value is
  // written. No value when the whole part has more digits than its share
  // of the field: the printer would keep only the last ones.
  static std::optional<QString> Monto(const ::Monto& valor, int ancho, int decimales, bool redondear = false);
  // True when the amount fits such a field.
  static bool Cabe(const ::Monto& valor, int ancho, int decimales) {
    return Monto(valor, ancho, decimales).has_value();
  }

  // An amount the printer answered, its last `decimales` digits being the
  // fraction: "-1250" with 2 is -12.50. No value for a text that is not a
  // sign and digits, or shorter than decimales + 1 characters.
  static std::optional<::Monto> LeerMonto(const QString& texto, int decimales);

  // The number right-aligned in `ancho` with zeros; a longer number whole.
  static QString RellenarCeros(qint64 numero, int ancho);
  // Day, month and the year's last two digits (ddmmyy).
  static QString FechaCorta(const QDate& fecha);
  // The whole number of a field ("0042" is 42), or no value.
  static std::optional<qint64> Entero(const QString& texto);
};
