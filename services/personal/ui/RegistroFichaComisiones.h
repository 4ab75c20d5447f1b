#pragma once

// The commission schemes card (38) and its look-up, registered at start-up.
namespace RegistroFichaComisiones {
void Registrar();
}
