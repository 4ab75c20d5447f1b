#pragma once
#include <QString>

class clsRecordset;
class clsSQLSyntaxEngine;
class Monto;

// What the customer's credit balance paid of a cash sale: the sale's own
// receivable movements, settled by it when the sale was posted (the drawer
// took only the rest). A credit sale's receivable is what it owes, no
// payment. The printed document's payments and the fiscal printer's
// tendering read it alike.
class SaldoAFavorUsadoVenta {
 public:
  // The statement, with the sale's number as its one bound value.
  static QString Sentencia(const clsSQLSyntaxEngine& s);
  // The sum of the rows the statement read.
  static Monto Sumar(clsRecordset& rs);
};
