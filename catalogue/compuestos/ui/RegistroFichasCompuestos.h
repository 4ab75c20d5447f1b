#pragma once

// Registers the composite item card with the card factory.
void RegistrarFichasCompuestos();
