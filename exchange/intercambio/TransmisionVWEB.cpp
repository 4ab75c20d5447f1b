#include "intercambio/TransmisionVWEB.h"

#include "intercambio/clsConexionVWEB.h"

bool TransmisionVWEB::ComunicarTodo(bool, bool) { return false; }
bool TransmisionVWEB::TransmitirCompania(bool, bool) { return false; }
