#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "documentos/DocumentoVentaRegistrado.h"
#include "documentos/SolicitudDocumentoVenta.h"

class clsDB;

// The documents issued for a sale (table Documentos): the one place that
// writes their rows and counts their reprints.
//
// Issuing comes in two steps, like the numbering it uses: Preparar, before
// the posting's transaction, settles whether this is a reprint and asks the
// series questions; Registrar, inside the caller's transaction, takes the
// number, writes the row and its attachment and never asks. The number and
// the row share that transaction, so a document that fails gives its number
// back, and the unique key on kind, company, branch, series and number
// refuses a number two stations got at once.
class RegistroDocumentosVenta {
 public:
  explicit RegistroDocumentosVenta(clsDB& db) : db_(db) {}

  // Before the transaction: fills the current company and branch when none
  // is named, finds whether the sale has exactly one document of the kind
  // (a reprint when asked), asks the printer's number when told to
  // (NumeroFiscal -1) and prepares the series number. False with the reason
  // when the documents could not be read, no number was typed or the series
  // is missing; empty reason when the user cancelled a series question.
  // Callers that confirm ask ConfirmarEmision afterwards, only when the
  // preparation found no document to reprint.
  bool Preparar(SolicitudDocumentoVenta& s, QString& motivo);

  // The kind's question "are you sure you want to issue ...", Yes and No,
  // asked before the transaction by callers that confirm. True for Yes.
  static bool ConfirmarEmision(qint32 tipo);

  // Inside the caller's open transaction: the new document's number, row
  // and attachment, or the reprint counted. False with the reason when a
  // statement failed or the number is taken; the caller rolls back and then
  // calls AnotarFallo.
  bool Registrar(const SolicitudDocumentoVenta& s, DocumentoVentaRegistrado& r, QString& motivo);

  // After the rollback of a failed registration: the error goes to the
  // event log of the machine and to the business event log ("MCERR"), on a
  // connection with no transaction left to take it back.
  void AnotarFallo(qint32 idVenta, const QString& motivo = {});

  // One print of the registered document, counted once it printed: one
  // statement, so two stations printing at once both count.
  bool ContarImpresion(qint32 idFactura, QString& motivo);

  // The sale's row keeps the number and date of its order document (Null
  // for both when it has none). Whether the statements ran.
  bool ActualizarNumeroPedidoVenta(qint32 idVenta);

  // The printed legend of a numbering resolution, at most 200 characters.
  static QString TextoResolucion(const QString& numero, const QDateTime& fecha, const QString& prefijo,
                                 qint32 desde, qint32 hasta);

 private:
  bool Reimpresion(const SolicitudDocumentoVenta& s, DocumentoVentaRegistrado& r, QString& motivo);
  QDateTime Ahora() const;

  clsDB& db_;
};
