#pragma once

// Installs what the accounts offer the rest of the program: the balance
// marks of the postings (SaldosCuentas), the refresh of every cached
// balance (ServiciosCuentas), and the services the statement window, the
// payment window and the web orders reach. Called once at start-up, before
// the registers, whose accounts' services hand the refresh on to these.
void RegistrarCuentas();
