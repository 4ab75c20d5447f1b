#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// The return of a paid sale at the touch sale window: the window returns
// the whole sale, validated at once, so its number prompt says so (a part
// of a sale is returned at the keyboard till or in the office), and its
// look-up lists the point-of-sale invoices of a number with each one's
// whole document number (series prefix, a Dominican NCF), so that two
// invoices of one number in two series are told apart.
class DevolucionPos03 {
 public:
  static QString TextoPedirNumero();
  // Asked before the number while the window holds a sale being entered
  // whose lines are not stored: the return takes its place in the window.
  static QString TextoDejarVentaEnCurso();
  // The sales of the company and branch with an invoice of that number,
  // newest first: the key, the sale's number, the customer, date,
  // salesperson and total, and the invoice as the customer holds it. The country is
  // the company's (empty: the current company's).
  static QString Sql(const clsSQLSyntaxEngine& s, const QString& idCompania, const QString& idSede, qint32 numero,
                     const QString& pais = {});
};
