/*
 * Hands the registration of these designs' hooks to ImpresionCheque.
 */
#include "EventosCuentas.h"

#include "ImpresionCheque.h"

void EventosCuentas::Registrar() { ImpresionCheque::Registrar(); }
