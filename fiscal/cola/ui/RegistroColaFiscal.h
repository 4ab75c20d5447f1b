#pragma once

// Installs the fiscal print queue's window for the start-up of a queue
// server.
void RegistrarColaFiscal();
