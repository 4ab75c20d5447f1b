#include "EventosComunes.h"

void EventosComunes::Registrar() {}
