#pragma once

// Registers the cards of money paid out of (21) and received into (23)
// the register by number.
void RegistrarFichasMovimientosCaja();
