#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "campos/AjustesCampos.h"

class ItemReport;

// What a grid item becomes in a spreadsheet cell: nothing, a number, a
// text, or a real date (with or without its time).
//
// Numbers are written as numbers only when nothing of them is lost: a text
// of digits with a leading zero ("007", a short code) stays text, and so
// does a numeric text of 9 characters or more (barcodes, long codes). Texts
// are read under the regional separators first ("1.234,56" is 1234.56), then
// in the stored form ("12.3400"). Dates are kept as dates, whatever text
// form they arrive in.
struct ValorCeldaExcel {
  enum class Tipo { Vacia, Numero, Texto, Fecha, FechaHora };

  Tipo tipo = Tipo::Vacia;
  double numero = 0;
  QString texto;
  QDateTime fecha;

  static ValorCeldaExcel Clasificar(const ItemReport& item, const AjustesCampos& ajustes);
  static ValorCeldaExcel Clasificar(const QVariant& valor, const QString& formato, const AjustesCampos& ajustes);

  // The numeric text in plain form ("-1234.56"), or empty when the text is
  // not a number under the separators.
  static QString TextoNumericoNormalizado(const QString& texto, const AjustesCampos& ajustes);
  // Longest numeric text still written as a number.
  static constexpr int kLargoMaximoNumero = 8;
};
