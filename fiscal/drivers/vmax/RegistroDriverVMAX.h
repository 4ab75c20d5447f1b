#pragma once

// Registers the VMAX driver for printer type 4 in FabricaImpresorasFiscales:
// on the workstation's serial ports, the machine's clock, real pauses and
// the program's prompt service, tracing to the user's documents folder.
void RegistrarDriverVMAX();
