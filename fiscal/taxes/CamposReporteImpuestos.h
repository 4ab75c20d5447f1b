#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "numeros/Monto.h"

class IDatosMonedas;
class clsImpuesto;
class clsSQLSyntaxEngine;

// What a report asks of the document's taxes.
struct OpcionesCamposReporte {
  // Select-list items written before the taxes' (none when empty); the
  // typed form leaves them to its caller.
  QString adicionar;
  // A return: bases, exempt amounts, taxes and withholdings negated (the
  // totals keep their sign).
  bool cambiarSigno = false;
  // Only the first tax, its items all Null (a blank form).
  bool enBlanco = false;
  // The bases, exempt amounts, taxes and totals with the rounding
  // adjustments the document was stored with.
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
// Columnas gives the same fields typed, for a report that binds them.
class CamposReporteImpuestos {
 public:
  // Alias -> value, in the select list's order: texts as QString, amounts
  // as Monto, rates as TasaImpuesto, Null as an invalid QVariant.
  using Lista = QList<QPair<QString, QVariant>>;

  // monedas formats the base in the texts and spells the totals; without
  // it the base is written plainly and the words are empty.
  static QString Componer(clsImpuesto& motor, const clsSQLSyntaxEngine& sql, const IDatosMonedas* monedas,
                          const OpcionesCamposReporte& o);
  // The same fields as values; o.adicionar is not among them.
  static Lista Columnas(clsImpuesto& motor, const IDatosMonedas* monedas, const OpcionesCamposReporte& o);
  // One value as Componer writes it in the dialect.
  static QString Literal(const QVariant& valor, const clsSQLSyntaxEngine& sql);
};
