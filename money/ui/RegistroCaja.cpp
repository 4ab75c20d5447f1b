#include "ui/RegistroCaja.h"

#include "ui/RegistroFichasMovimientosCaja.h"

void RegistrarCaja() { RegistrarFichasMovimientosCaja(); }
