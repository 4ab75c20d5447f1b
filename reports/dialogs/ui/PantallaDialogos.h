#pragma once

// Whether a parameter dialog may be shown: only in a program with windows
// (batch runs have none). When not, it logs that the dialog named was not
// shown.
class PantallaDialogos {
 public:
  static bool Disponible(const char* dialogo);
};
