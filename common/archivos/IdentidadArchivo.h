#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include <ctime>
#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

// A file as the system sees it (device, node, size and its two times), to
// tell whether a file read before may have changed without reading it
// again: any writer that replaces or rewrites it gives it another node, size
// or time. Another identity means another file; the same identity means the
// same bytes only once the file is older than the file system's clock can
// tell apart, since a file changed in the same tick as it was read could
// keep its identity (Confiable).
class ZEL_VUZAZIR_EXPORT IdentidadArchivo {
 public:
  IdentidadArchivo() = default;
  explicit IdentidadArchivo(const struct stat& st);
  // Nothing when there is no such file (or it cannot be examined).
  static std::optional<IdentidadArchivo> De(const QString& ruta);

  bool operator==(const IdentidadArchivo& o) const;
  bool operator!=(const IdentidadArchivo& o) const { return !(*this == o); }

  // True when the file had last changed long enough before `leido` (the
  // moment before it was read) that any later change shows in its identity.
  bool Confiable(const timespec& leido) const;
  // The moment to give Confiable, taken before the file is read.
  static timespec Ahora();

  static constexpr qint64 kMargenTiempoNs = 2'000'000'000;

 private:
  dev_t dispositivo_ = 0;
  ino_t nodo_ = 0;
  off_t tamano_ = 0;
  timespec modificado_{};
  timespec cambiado_{};
};
