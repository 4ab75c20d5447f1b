#pragma once

// Registers the currencies card (11) and installs the currency side of the
// money services.
void RegistrarFichasMonedas();
