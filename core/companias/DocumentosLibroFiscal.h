#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// Which issued documents of a sale the daily sales relation and the
// accounting pre-entries take, and as which kind. Everywhere they take the
// fiscal documents: invoices (0), debit notes (5) and credit notes (6). In
// Mexico a completed sale that got no CFDI is issued a delivery note (nota
// de remisión, 1) instead: there the sale's first note stands for its
// invoice as long as the sale is not annulled and has no fiscal document of
// its own, and a return's note issued before its credit note stands for
// it. Every other country keeps its delivery notes out. The VAT sales book
// and the VAT return take no note in any country: a note is no invoice of
// the fiscal book.
//
// Countries are codes in any case ("MX", "mx"); an empty code is the
// current company's country.
class DocumentosLibroFiscal {
 public:
  // Whether the country's books take the notes that stand for invoices.
  static bool NotaEnLugarDeFactura(const QString& pais);

  // The kind the books give the document of alias `d` (a `Documentos`
  // row), as an SQL expression: the column itself where notes do not count.
  static QString Tipo(const clsSQLSyntaxEngine& s, const QString& d, const QString& pais);
};
