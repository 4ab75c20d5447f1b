#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// Which issued documents of a sale the VAT sales book, the VAT return, the
// daily sales relation and the accounting pre-entries take, and as which
// kind. Everywhere they take the fiscal documents: invoices (0), debit notes
// (5) and credit notes (6). In Mexico a completed sale that got no CFDI is
// issued a delivery note (nota de remisión, 1) instead, and the VAT the
// customer was charged is owed all the same: the sale's first note stands
// for its invoice as long as the sale is not annulled and has no fiscal
// document of its own. A return of such a sale is issued its credit note
// (6), which the books take as it stands; a return's note issued before
// that still stands for its credit note. Every other country keeps its
// delivery notes out of the books.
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
