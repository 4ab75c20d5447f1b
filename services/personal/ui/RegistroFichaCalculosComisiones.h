#pragma once

// The monthly commissions card (39), registered at start-up.
namespace RegistroFichaCalculosComisiones {
void Registrar();
}
