#include "EventosCuentas.h"

void EventosCuentas::Registrar() {}
