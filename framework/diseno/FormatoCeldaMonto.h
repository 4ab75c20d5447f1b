#pragma once
#include <QString>
#include <QVariant>

#include "numeros/Monto.h"

// A money field of a recordset as the text of a list cell, adding it to the
// list's running total.
class FormatoCeldaMonto {
 public:
  // The cell text: " " for a Null field (or one that holds no amount), and
  // for a zero amount when blancoSiCero; with porcentaje the amount times
  // 100 followed by "%" (0.15 gives "15%"); otherwise the amount in the
  // money mask. monto receives the amount (0 for Null) and total grows by it.
  static QString FormatoCampoMonedaTotal(const QVariant& campo, bool porcentaje, Monto& monto, Monto& total,
                                         bool blancoSiCero, const QString& mascaraMoneda);
  // The same with the common library's default money mask.
  static QString FormatoCampoMonedaTotal(const QVariant& campo, bool porcentaje, Monto& monto, Monto& total,
                                         bool blancoSiCero = false);
};
