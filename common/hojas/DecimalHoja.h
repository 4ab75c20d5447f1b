#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

// A decimal number as a workbook stores it ("-12.50", "1.5E+3"), kept exact
// as sign, significant digits and a power of ten, so that no binary
// rounding comes between the cell and what is read from it.
class ZEL_VUZAZIR_EXPORT DecimalHoja {
 public:
  bool negativo = false;
  QByteArray digitos;  // no leading or trailing zeros; empty for zero
  qint64 exponente = 0;

  // An optional sign, digits with at most one point, an optional exponent;
  // nothing else, not even blanks. No value for anything else.
  static std::optional<DecimalHoja> Leer(QStringView texto);

  // Plain digits with a point, no exponent ("1500", "-0.025"); "0" for zero.
  QString TextoPlano() const;
};
