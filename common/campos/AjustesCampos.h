#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// What the field members read from the common-functions object: its public
// separators and its amount mask, which callers may change at run time.
class ZEL_VUZAZIR_EXPORT AjustesCampos {
 public:
  QString sSepDecimal;
  QString sSepMillar;
  QString sDefaultMascaraMoneda = QStringLiteral("#,##0.00");

  // Separators read back from 1234.56 formatted with "#,###.##" in the
  // program's locale: the decimal one stands before the last two digits; the
  // grouping one is the 2nd character when the text has 8, else none.
  static void separadoresRegionales(QString& sepDecimal, QString& sepMillar);
  static AjustesCampos regionales();
};
