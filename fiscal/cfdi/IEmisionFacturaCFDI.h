#pragma once
#include <QString>
#include <QtGlobal>

// Printing or e-mailing the invoice of an issued document, as the sales
// documents do it, for the windows of the electronic invoices. The sales
// module installs the real one; until then it says it is not available
// here and does nothing.
class IEmisionFacturaCFDI {
 public:
  virtual ~IEmisionFacturaCFDI() = default;
  // False with the reason in motivo when the reason is not shown already
  // (empty when the issue itself told the user).
  virtual bool EmitirFacturaDocumento(qint32 idFactura, QString& motivo);

  static QString TextoNoDisponible() {
    return QStringLiteral("La impresión y el envío de facturas no está disponible en esta instalación.");
  }
};
