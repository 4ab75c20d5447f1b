#pragma once
#include "ZelVuzazirExport.h"

#include <optional>

#include "sistema/RegistroVersionWindows.h"

// Questions about the running system's version, edition and server role, in
// the terms the programs were written in. Each test looks at the system's
// record afresh (see RegistroVersionWindows for what this platform answers);
// a record that cannot be had, or a failed prerequisite test, answers False.
class ZEL_VUZAZIR_EXPORT Winversion {
 public:
  Winversion() = default;
  // Answers for the given record instead of this system's.
  explicit Winversion(const RegistroVersionWindows& registro) : fijo_(registro) {}

  bool IsBackOfficeServer() const;
  bool IsBladeServer() const;
  bool IsDomainController() const;
  bool IsEnterpriseServer() const;
  bool IsSmallBusinessServer() const;
  bool IsSmallBusinessRestrictedServer() const;
  bool IsTerminalServer() const;
  bool IsWin95() const;
  bool IsWin95OSR2() const;
  bool IsWin98() const;
  bool IsWinME() const;
  bool IsWinNT4() const;
  bool IsWinNT4Plus() const;
  bool IsWinNT4Server() const;
  bool IsWinNT4Workstation() const;
  bool IsWin2000() const;
  bool IsWin2000Plus() const;
  bool IsWin2000AdvancedServer() const;
  bool IsWin2000Server() const;
  bool IsWin2000Workstation() const;
  bool IsWin2003Server() const;
  bool IsWin2003ServerR2() const;
  bool IsWinXP() const;
  bool IsWinXPSP2() const;
  bool IsWinXPSP3() const;
  bool IsWinXPPlus() const;
  bool IsWinXPHomeEdition() const;
  bool IsWinXPProEdition() const;
  bool IsWinXPMediaCenter() const;
  bool IsWinXPStarter() const;
  bool IsWinXPTabletPc() const;
  bool IsWinXPEmbedded() const;
  bool IsWinVista() const;
  bool IsWinVistaPlus() const;
  bool IsWin10Plus() const;
  bool IsWinEmbedded() const;
  bool IsWinLonghornServer() const;

 private:
  RegistroVersionWindows registro() const;
  std::optional<RegistroVersionWindows> basico() const;
  std::optional<RegistroVersionWindows> extendido() const;

  std::optional<RegistroVersionWindows> fijo_;
};
