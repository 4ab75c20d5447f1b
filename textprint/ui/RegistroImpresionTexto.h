#pragma once

// Installs the text-printing library's emulations and editor for the other
// subsystems. Called once when the program starts.
void RegistrarImpresionTexto();
