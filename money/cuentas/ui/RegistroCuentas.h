#pragma once

// Installs the accounts' services that the statement window and the
// payment window reach in the running program.
void RegistrarCuentas();
