#pragma once

// The banks' cards and windows for the rest of the program: the banks card
// (20) with its look-up, the cheque window of the fiscal printer, and the
// fonts the cheque layouts are drawn in.
void RegistrarFichaBancos();
