#pragma once

// Installs the suppliers card (card 1; opened in mode 1 it creates
// occasional suppliers) and the item's suppliers card (card 12).
void RegistrarFichaProveedores();
