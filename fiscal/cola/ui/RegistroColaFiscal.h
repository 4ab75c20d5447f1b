#pragma once

// Installs the fiscal print queue: where a workstation's controller leaves
// a sale, and the queue server's window for its start-up.
void RegistrarColaFiscal();
