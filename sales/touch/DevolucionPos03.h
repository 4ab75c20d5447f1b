#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// The return of a paid sale at the touch sale window: the window returns
// the whole sale, validated at once, so its number prompt says so (a part
// of a sale is returned at the keyboard till or in the office), and its
// look-up lists the point-of-sale sales the customer holds a paper of that
// number for: an invoice or the delivery note the till issued in its place
// (a Mexican shop without its CFDI sells on notas de remisión), each with
// its kind and its whole document number (series prefix, a Dominican NCF),
// so that two documents of one number in two series are told apart.
class DevolucionPos03 {
 public:
  // The country is the company's (empty: the current company's): where the
  // till issues notes in place of invoices the prompt names them too.
  static QString TextoPedirNumero(const QString& pais = {});
  // Asked before the number while the window holds a sale being entered
  // whose lines are not stored: the return takes its place in the window.
  static QString TextoDejarVentaEnCurso();
  // The sales of the company and branch with an invoice or a delivery note
  // of that number that a return may take: completed, not annulled, not
  // themselves a return or a note, newest first. The key, the sale's
  // number, the customer, date, salesperson and total, the document's kind
  // and the document as the customer holds it.
  static QString Sql(const clsSQLSyntaxEngine& s, const QString& idCompania, const QString& idSede, qint32 numero,
                     const QString& pais = {});

  // The kinds of document (Documentos.Tipo) a return is looked up by.
  static constexpr qint32 kFactura = 0;
  static constexpr qint32 kNotaEntrega = 1;
};
