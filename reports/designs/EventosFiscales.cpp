#include "EventosFiscales.h"

void EventosFiscales::Registrar() {}
