#pragma once
#include <QString>
#include <QVariantList>

class clsSQLSyntaxEngine;

// The item restriction that matches the list values the items filter
// returns: " (SELECT idItem FROM Items WHERE ...) " for the caller to put
// after its item column and IN, or empty when nothing restricts.
class RestriccionItems {
 public:
  // Elements examined, in this order: 1 first code, 2 last code, 4 brand,
  // 8 department class, 5 department; each non-empty text gives one clause,
  // its value written by the dialect's Strg.
  static QString Cadena(const clsSQLSyntaxEngine& sintaxis, bool ReporteLibre, const QVariantList& ValListas);
};
