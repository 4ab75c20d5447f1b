#include "EventosServicios.h"

void EventosServicios::Registrar() {}
