#pragma once

// Installs the account statement window as card 34 (the main window's
// command 20071 and F12 open it), at start-up.
void RegistrarEstadoCuenta();
