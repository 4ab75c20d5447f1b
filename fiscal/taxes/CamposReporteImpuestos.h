#pragma once
#include <QString>

#include "numeros/Monto.h"

class IDatosMonedas;
class clsImpuesto;
class clsSQLSyntaxEngine;

// What a report asks of the document's taxes.
struct OpcionesCamposReporte {
  // Select-list items written before the taxes' (none when empty).
  QString adicionar;
  // A return: bases, exempt amounts, taxes and withholdings negated (the
  // totals keep their sign).
  bool cambiarSigno = false;
  // Only the first tax, its items all Null (a blank form).
  bool enBlanco = false;
  // The totals with the rounding adjustments.
  bool incluirRedondeo = false;
  // The income-tax withholding of the document, 0 for none.
  Monto retencionISLR;
  // The income-tax abbreviation of the company's country.
  QString siglasISLR;
};

// The tax fields the document reports select: for each tax used, numbered
// 001, 002..., its abbreviation and rate texts, base, exempt amount, tax,
// the additional part of the rate shown apart and its withholding; then
// the income-tax withholding and the totals, in figures and in words. The
// result is a select-list fragment ending in ", " for the caller to go on.
// Texts are literals of the dialect; amounts are its number literals.
class CamposReporteImpuestos {
 public:
  // monedas formats the base in the texts and spells the totals; without
  // it the base is written plainly and the words are empty.
  static QString Componer(clsImpuesto& motor, const clsSQLSyntaxEngine& sql, const IDatosMonedas* monedas,
                          const OpcionesCamposReporte& o);
};
