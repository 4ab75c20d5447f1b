#pragma once
#include "cfdi/ITimbradoCFDI.h"

// Stamping and cancelling through the stamping window, for the current
// company and branch, over the program's database and stamping engine.
class TimbradoCFDIVentana : public ITimbradoCFDI {
 public:
  bool TimbrarCFDIDocumento(qint32 idFactura, QString& motivo) override;
  bool CancelarCFDIDocumento(qint32 idFactura, QString& motivo) override;

 private:
  bool Ejecutar(qint32 idFactura, qint32 accion, QString& motivo);
};
