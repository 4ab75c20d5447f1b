#pragma once

// Registers the raw-materials card of an item (76) by number.
void RegistrarFichasMateriaPrima();
