/*
 * Gives FichaClientesCompleta a factory that makes a new frmClientes on each call.
 */
#include "ficha/ui/RegistroFichaClientesCompleta.h"

#include "ficha/ui/frmClientes.h"
#include "ui/FichaClientesCompleta.h"

void RegistrarFichaClientesCompleta() {
  FichaClientesCompleta::Instalar([]() -> FichaRegistro* { return new frmClientes; });
}
