#pragma once
#include <QString>
#include <QVariant>

// What a few designs change in their bound fields while each band is laid
// out: zero figures printed empty, the margin of a serial computed from two
// columns, the document of a stock movement picked from two columns, and
// the purchase description shown on the user's answer.
class AjustesCamposDisenos {
 public:
  // The hooks of each of these designs, added on top of what they have.
  static void Registrar();

  // The margin of a serial: price less cost in the currency picture; no
  // text (keep the bound one) when either is absent or not a number.
  static QString Margen(const QVariant& precio, const QVariant& costo, const QString& mascara);
  // The document of a stock movement: the entry's when there is one, else
  // the sale's; an absent value is empty text.
  static QString Documento(const QVariant& entrada, const QVariant& venta);
};
