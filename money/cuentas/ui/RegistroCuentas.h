#pragma once

// Installs what the ledger of accounts offers the rest of the program: the
// balance marks of the postings (SaldosCuentas) and the refresh of every
// cached balance (ServiciosCuentas). Called once at start-up.
void RegistrarCuentas();
