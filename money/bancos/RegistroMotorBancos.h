#pragma once

// Installs the banks' engine services: the bank movement builder for the
// cash registers and for the payment lines in bank mode, on the running
// program's database and session.
void RegistrarMotorBancos();
