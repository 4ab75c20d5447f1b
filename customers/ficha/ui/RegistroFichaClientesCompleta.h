#pragma once

// Installs the full customer card as card 0's full variant.
void RegistrarFichaClientesCompleta();
