#pragma once

// Installs the purchase register (card 35) over the application's
// services.
void RegistrarFichaCompras();
