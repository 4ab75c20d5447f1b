#pragma once
#include <QString>
#include <QtGlobal>

// Stamping and cancelling the electronic invoice of an issued document,
// as the sales documents and the invoice driver reach it. The stamping
// window installs the real one; until then every call says it is not
// available here and changes nothing.
//
// Both run on the window thread and only once the document's transaction
// has committed (the window asks and talks to the providers): a stamp is
// never asked for a document that may still roll back, and an invoice is
// never cancelled at the tax authority for an annulment that may.
class ITimbradoCFDI {
 public:
  virtual ~ITimbradoCFDI() = default;
  // Stamps the stored invoice of document idFactura. False with the reason
  // when it could not (the window may also have shown it).
  virtual bool TimbrarCFDIDocumento(qint32 idFactura, QString& motivo);
  // Cancels the stored invoice of document idFactura. False with the
  // reason when it could not.
  virtual bool CancelarCFDIDocumento(qint32 idFactura, QString& motivo);

  static QString TextoNoDisponible() {
    return QStringLiteral("El timbrado de CFDI no está disponible en esta instalación.");
  }
};
