#include "EventosDocumentosVenta.h"

void EventosDocumentosVenta::Registrar() {}
