#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>

#include "backoffice/TotalesDocumentoPorTotales.h"

class clsImpuesto;

// A sales invoice, debit note or credit note recorded by its totals, as the
// window hands it to the save: who, which document, when it falls due and
// its amounts with the tax engine that computed them.
struct DocumentoPorTotales {
  // Documentos.Tipo of the kinds this document may be.
  enum Tipo : qint32 { Factura = 0, NotaDebito = 5, NotaCredito = 6 };

  QString idCliente;
  QString Descripcion;
  // The customer's purchase-order reference.
  QString DocumentoCompra;
  qint32 TipoDocumento = Factura;
  // As typed: whole numbers, the control prefix without its "-".
  QString Numero;
  QString PrefijoControl;
  QString NumeroControl;
  QDateTime FechaDocumento;
  // Above 0: a sale on credit, falling due on FechaVencimiento.
  qint32 DiasVencimiento = 0;
  QDateTime FechaVencimiento;
  // The number of the invoice a note affects.
  QString FacturaAfectada;
  TotalesDocumentoPorTotales Totales;
  std::shared_ptr<const clsImpuesto> Impuestos;

  bool EsNota() const { return TipoDocumento != Factura; }
  bool ACredito() const { return DiasVencimiento > 0; }
};
