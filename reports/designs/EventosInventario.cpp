#include "EventosInventario.h"

void EventosInventario::Registrar() {}
