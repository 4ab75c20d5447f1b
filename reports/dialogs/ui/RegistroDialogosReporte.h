#pragma once

// Installs the report parameter dialogs as the program's FabricaIntervalos,
// and the windows the reports ask their own questions through.
void RegistrarDialogosReporte();
