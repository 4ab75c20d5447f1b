#pragma once

// Registers the history card (88) of items, departments, department classes
// and brands.
void RegistrarFichaHistorial();
