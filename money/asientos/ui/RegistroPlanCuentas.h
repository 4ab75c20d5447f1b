#pragma once

// Installs the charts of accounts at start-up: the card (65) with its
// look-up, and the account field the document windows choose an account
// with.
void RegistrarPlanCuentas();
