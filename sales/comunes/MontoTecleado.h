#pragma once
#include <QLocale>
#include <QString>

#include <optional>

#include "numeros/Monto.h"

// What the user typed in an amount box: the number, in the user's locale,
// and what a final sign makes of it. A "%" or "+" after the number is a
// percentage (kept between 1 and 100) where percentages are allowed; a
// "t" or "T" is a final tax-inclusive total where totals are allowed.
struct MontoTecleado {
  Monto Valor;
  bool EsPorcentaje = false;
  bool EsTotal = false;

  // No value for text that is not a number, a sign that is not allowed, a
  // negative number or a fraction in whole-number mode.
  static std::optional<MontoTecleado> Leer(const QString& texto, const QLocale& locale, bool permitirPorcentaje,
                                           bool permitirTotal, bool soloEnteros);
};
