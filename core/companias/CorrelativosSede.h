#pragma once
#include <QList>
#include <QString>

#include <optional>

class clsDB;

// The document numbering every branch starts with: one row of Correlativo
// per document kind of the default series, each at number 1, and the fiscal
// voucher series its company's country issues invoices in.
class CorrelativosSede {
 public:
  struct Semilla {
    qint32 idDocumento;
    QString descripcion;
    bool requiereControl;
  };
  // The twelve kinds in the order they are written (there is no kind 10).
  static const QList<Semilla>& Semillas();

  // A series a branch starts with for one document kind, kept for the
  // customers of one taxpayer type (the customer card's code: 0
  // non-taxpayer, 1 taxpayer) or, with none, for every customer.
  struct SerieComprobante {
    qint32 idDocumento;
    QString serie;
    std::optional<qint32> tipoCliente;
    QString descripcion;
  };
  // The voucher series a branch of a company of the country issues its
  // invoices and notes in (the country as a code in any case). In the
  // Dominican Republic every invoice carries an NCF: a customer registered
  // as a taxpayer gets a tax-credit voucher (B01) and anyone else a
  // final-consumer voucher (B02); a debit note (B03) or credit note (B04)
  // changes the NCF of an invoice, whoever its customer. None elsewhere:
  // those countries number their documents in the default series.
  static QList<SerieComprobante> SeriesComprobantes(const QString& pais);
  // Whether every document of the kind carries one of the country's fiscal
  // vouchers (a Dominican invoice, debit or credit note its NCF).
  static bool ExigeComprobante(const QString& pais, qint32 idDocumento);
  // The title a document numbered behind the prefix carries in the country
  // ("Factura de Crédito Fiscal" for a Dominican B01): the voucher's own
  // name, whatever the document's kind calls itself elsewhere. Empty for a
  // prefix that is no voucher of the country.
  static QString TituloComprobante(const QString& prefijo, const QString& pais);
  // What the country calls a voucher's number on a document ("NCF"); empty
  // where documents carry no voucher.
  static QString NombreNumeroComprobante(const QString& pais);

  // Replaces the branch's numbering by a fresh set, with the voucher series
  // of the company's country. Runs inside the caller's transaction when
  // there is one; the first failure stops it (the database object reports
  // it) and the result is false.
  static bool CrearCorrelativosSede(clsDB& db, const QString& idCompania, const QString& idSede);

  // Adds to the branch the voucher series of the country it lacks, each at
  // number 1 with its code as the prefix, numbering by itself, with the
  // control-number rule of the kind's default series and no authorisation:
  // the range and date the tax authority grants are the shop's to enter on
  // the numbering card. A series the branch already has is left as it is.
  // False when a statement failed (the database object reports it).
  static bool CrearSeriesComprobantes(clsDB& db, const QString& idCompania, const QString& idSede,
                                      const QString& pais);
};
