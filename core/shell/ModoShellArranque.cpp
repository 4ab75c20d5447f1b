#include "shell/ModoShellArranque.h"

#include "shell/ZelC_TemasWindows.h"
#include "shell/clsModoShell.h"

void ModoShellArranque::IniciarEstilosVisuales() { ZelC_TemasWindows::InicializarEstilosVisuales(); }

bool ModoShellArranque::CerrarWindows() { return clsModoShell(nullptr, producto_).CerrarWindows(); }

void ModoShellArranque::RefrescarWallPaper(clsDB& db) { clsModoShell(&db, producto_).RefrescarWallPaper(); }

void ModoShellArranque::TerminarSesion(clsZelVuzazir&) { clsModoShell::ApagarAlTerminar(true, false, producto_); }
