#pragma once

// Installs the report parameter dialogs as the program's FabricaIntervalos.
void RegistrarDialogosReporte();
