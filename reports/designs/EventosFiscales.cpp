/*
 * Registers the fiscal books' hooks, then those of ComprobanteRetencionIVA.
 */
#include "EventosFiscales.h"

#include "ComprobanteRetencionIVA.h"
#include "EventosLibrosFiscales.h"

void EventosFiscales::Registrar() {
  EventosLibrosFiscales::Registrar();
  ComprobanteRetencionIVA::Registrar();
}
