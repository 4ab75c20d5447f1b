/*
 * Calls a driver's queries between opening and closing its port, discarding each result; a failed
 * opening skips them all, closing included.
 */
#include "LecturaImpresora.h"

#include "impresora/IImpresoraFiscal.h"

void LecturaImpresora::Leer(IImpresoraFiscal& impresora) {
  if (!impresora.AbrirPuerto()) return;
  (void)impresora.LeerInfo();
  (void)impresora.SerialImpresora();
  (void)impresora.UltimoZLeido();
  (void)impresora.UltimoEstadoString();
  (void)impresora.UltimoErrorString();
  (void)impresora.TotalTotalGeneral();
  impresora.CerrarPuerto();
}
