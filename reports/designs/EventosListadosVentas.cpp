#include "EventosListadosVentas.h"

void EventosListadosVentas::Registrar() {}
