#include "aplicacion/IModoShellArranque.h"

#include "clsZelVuzazir.h"

IModoShellArranque::~IModoShellArranque() = default;

void IModoShellArranque::IniciarEstilosVisuales() {}

bool IModoShellArranque::CerrarWindows() { return false; }

void IModoShellArranque::RefrescarWallPaper(clsDB&) {}

// -1 is the "end the session" request of the common library (not a power-off).
void IModoShellArranque::TerminarSesion(clsZelVuzazir& zel) { zel.ApagarWindows(-1, false, false); }

IModoShellArranque& IModoShellArranque::ninguno() {
  static IModoShellArranque m;
  return m;
}
