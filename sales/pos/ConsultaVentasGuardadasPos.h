#pragma once
#include <QString>
#include <QtGlobal>

class clsSQLSyntaxEngine;

// The review list of the keyboard point of sale: the company's completed
// point-of-sale sales (never notes, never back-office sales), each with its
// invoice or credit note when it has one, newest first. The list shows the
// sale's code, the kind of its document and its number padded to five
// digits, the customer, the date,
// the salesperson, the amount, the discount as a percentage of the
// sub-total (0 for a sub-total of 0), the notes and who annulled it; its
// first column is the key handed back.
//
// Where the till issues delivery notes in place of invoices (a Mexican shop
// without its CFDI sells on notas de remisión), the note is the paper the
// customer holds: a sale with neither invoice nor credit note shows its
// note's number, and the search by invoice number finds a note of that
// number too, of a sale the note still stands for (not annulled, not a
// return). The prompt and the captions then name the note beside the
// invoice, in the country's word.
class ConsultaVentasGuardadasPos {
 public:
  // The kinds of search of the window's review menu.
  enum Tipo : qint32 {
    // With a sale id of 0 or more the sale itself is opened, no list.
    kTodas = 0,
    kSinDocumento = 1,
    kPorFactura = 3,
    kPorNotaCredito = 4,
  };
  static constexpr qint32 kTipoFactura = 0;
  static constexpr qint32 kTipoNotaEntrega = 1;
  static constexpr qint32 kTipoNotaCredito = 6;
  static constexpr qint32 kMaximoFilas = 2500;

  static QString AnchosColumnas() { return QStringLiteral("_|______"); }
  static QString ClaveDisposicion() { return QStringLiteral("POSRevisar"); }

  // The statement for kind `tipo` (-1 is read as 0) of company `compania`;
  // `numero` is the typed document number of kinds 3 and 4. The web
  // exchange server orders by creation date, every other database by sale
  // id. Empty for a kind that has no list. The country is the company's
  // (empty: the current company's).
  static QString Sql(const clsSQLSyntaxEngine& s, qint32 tipo, const QString& compania, bool servidorVWeb,
                     qint32 numero = 0, const QString& pais = {});

  // The number prompt of kinds 3 and 4; empty for the others.
  static QString PromptNumero(qint32 tipo, const QString& pais = {});
  // The review menu's entry of kind 3 and the window's hint of its key:
  // the invoice, and the delivery note where it stands for one.
  static QString TituloPorFactura(const QString& pais = {});
  static QString DocumentoDeLaTecla(const QString& pais = {});
};
