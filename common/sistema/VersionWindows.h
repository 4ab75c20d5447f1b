#pragma once
#include "ZelVuzazirExport.h"

#include "sistema/RegistroVersionWindows.h"

// The two version tests the common functions use: balloon tips on edit boxes
// need "XP or later", translucent windows "2000 or later". Both hold on this
// platform (see RegistroVersionWindows).
class ZEL_VUZAZIR_EXPORT VersionWindows {
 public:
  static bool EsWin2KOSuperior();
  static bool EsWinXPOSuperior();

  static bool EsWin2KOSuperior(const RegistroVersionWindows& r);
  static bool EsWinXPOSuperior(const RegistroVersionWindows& r);
};
