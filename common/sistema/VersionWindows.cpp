/*
 * Decides from a version record whether the system belongs to the NT line and is new enough; the
 * overloads without arguments fetch the system's record and hand it to the others.
 */
#include "sistema/VersionWindows.h"

bool VersionWindows::EsWin2KOSuperior(const RegistroVersionWindows& r) {
  return r.basico && r.plataforma == RegistroVersionWindows::kPlataformaNT && r.mayor >= 5;
}

bool VersionWindows::EsWinXPOSuperior(const RegistroVersionWindows& r) {
  return r.basico && r.plataforma == RegistroVersionWindows::kPlataformaNT &&
         (r.mayor > 5 || (r.mayor == 5 && r.menor >= 1));
}

bool VersionWindows::EsWin2KOSuperior() { return EsWin2KOSuperior(RegistroVersionWindows::delSistema()); }
bool VersionWindows::EsWinXPOSuperior() { return EsWinXPOSuperior(RegistroVersionWindows::delSistema()); }
