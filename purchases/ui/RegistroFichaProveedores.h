#pragma once

// Installs the suppliers card (card 1); opened in mode 1 it creates
// occasional suppliers.
void RegistrarFichaProveedores();
