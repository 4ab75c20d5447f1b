#pragma once
#include "cfdi/IEmisionFacturaCFDI.h"

// The invoice of an issued document printed or sent as the sale documents
// issue it again (its right, its printer or its report), for the windows of
// the electronic invoices.
class EmisionFacturaCFDIVenta : public IEmisionFacturaCFDI {
 public:
  bool EmitirFacturaDocumento(qint32 idFactura, QString& motivo) override;
};
