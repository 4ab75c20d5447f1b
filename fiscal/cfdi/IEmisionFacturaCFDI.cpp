/*
 * Default answer when nothing overrides it: refuses, with a fixed reason.
 */
#include "cfdi/IEmisionFacturaCFDI.h"

bool IEmisionFacturaCFDI::EmitirFacturaDocumento(qint32, QString& motivo) {
  motivo = TextoNoDisponible();
  return false;
}
