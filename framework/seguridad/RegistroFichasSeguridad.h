#pragma once

// Registers the record cards of the security and companies area (the
// companies card) with the card factory. The start-up calls it once.
void RegistrarFichasSeguridad();
