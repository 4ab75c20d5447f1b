#pragma once

// Installs the clinic: its cards (81, the reception; 90, the specialist's
// attention area; 92, the insurers' settlement), the windows of the ribbon's
// clinic group that are no card (the appointments calendar and a patient's
// clinical history, record and dental chart), and the clinic's answers to
// the other floors: the history dialog behind every history request, the
// patient card, the insurer authorisations of an instalment and the
// clinical history viewer. Calling it again changes nothing.
class RegistroFichasClinica {
 public:
  static void Registrar();
};
