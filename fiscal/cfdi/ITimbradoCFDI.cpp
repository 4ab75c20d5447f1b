/*
 * Default answers when nothing overrides them: both calls refuse with the same reason.
 */
#include "cfdi/ITimbradoCFDI.h"

bool ITimbradoCFDI::TimbrarCFDIDocumento(qint32, QString& motivo) {
  motivo = TextoNoDisponible();
  return false;
}

bool ITimbradoCFDI::CancelarCFDIDocumento(qint32, QString& motivo) {
  motivo = TextoNoDisponible();
  return false;
}
