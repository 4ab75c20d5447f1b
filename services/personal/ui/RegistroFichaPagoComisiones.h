#pragma once

// The commission payments card (83), registered at start-up.
namespace RegistroFichaPagoComisiones {
void Registrar();
}
