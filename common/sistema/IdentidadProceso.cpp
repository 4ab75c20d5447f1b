#include "sistema/IdentidadProceso.h"

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

IdentidadProceso::IdentidadProceso(unsigned euid, QStringList grupos)
    : euid_(euid), grupos_(std::move(grupos)) {}

IdentidadProceso IdentidadProceso::delProceso() {
  std::vector<gid_t> gids;
  const int n = getgroups(0, nullptr);
  if (n > 0) {
    gids.resize(static_cast<size_t>(n));
    gids.resize(static_cast<size_t>(std::max(0, getgroups(n, gids.data()))));
  }
  gids.push_back(getegid());
  QStringList nombres;
  for (gid_t g : gids) {
    if (const group* gr = getgrgid(g)) {
      const QString nombre = QString::fromLocal8Bit(gr->gr_name);
      if (!nombres.contains(nombre)) nombres << nombre;
    }
  }
  return IdentidadProceso(geteuid(), nombres);
}

QStringList IdentidadProceso::gruposAdministradores() {
  return {QStringLiteral("sudo"), QStringLiteral("wheel"), QStringLiteral("admin")};
}

bool IdentidadProceso::esAdministrador() const {
  if (esRoot()) return true;
  for (const QString& g : gruposAdministradores())
    if (grupos_.contains(g)) return true;
  return false;
}
