#pragma once

// Registers card 87, the generation of the accounting pre-entries, by
// number.
void RegistrarFichaGenerarPreAsiento();
