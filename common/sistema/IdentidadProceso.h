#pragma once
#include "ZelVuzazirExport.h"

#include <QStringList>

// Who the running process is, as far as administering the machine goes: its
// effective user and the names of the groups it holds.
class ZEL_VUZAZIR_EXPORT IdentidadProceso {
 public:
  IdentidadProceso(unsigned euid, QStringList grupos);

  // This process (effective user, primary and supplementary groups).
  static IdentidadProceso delProceso();

  // Groups whose members the system lets administer the machine through
  // elevation: "sudo" (Debian, Ubuntu), "wheel" (Fedora, Arch, SUSE) and the
  // older Ubuntu "admin". "adm" only reads the system logs and cannot elevate,
  // so it does not count.
  static QStringList gruposAdministradores();

  unsigned euid() const { return euid_; }
  const QStringList& grupos() const { return grupos_; }

  // The process already has the rights: programs it starts run as root.
  bool esRoot() const { return euid_ == 0; }
  // Root, or a member of an administrators' group (can elevate as itself).
  bool esAdministrador() const;

 private:
  unsigned euid_;
  QStringList grupos_;
};
