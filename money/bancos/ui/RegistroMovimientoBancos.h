#pragma once

// Installs the bank movements window as card 61 (the main window's command
// 26084 opens it), at start-up.
void RegistrarMovimientoBancos();
