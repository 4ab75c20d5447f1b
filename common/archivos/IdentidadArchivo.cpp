/*
 * Turns a file's stat data into a value that can be kept and compared later with a fresh one.
 */
#include "archivos/IdentidadArchivo.h"

#include <QFile>

namespace {
qint64 ns(const timespec& t) { return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }
}  // namespace

IdentidadArchivo::IdentidadArchivo(const struct stat& st)
    : dispositivo_(st.st_dev), nodo_(st.st_ino), tamano_(st.st_size), modificado_(st.st_mtim), cambiado_(st.st_ctim) {}

std::optional<IdentidadArchivo> IdentidadArchivo::De(const QString& ruta) {
  struct stat st {};
  if (::stat(QFile::encodeName(ruta).constData(), &st) != 0) return std::nullopt;
  return IdentidadArchivo(st);
}

bool IdentidadArchivo::operator==(const IdentidadArchivo& o) const {
  return dispositivo_ == o.dispositivo_ && nodo_ == o.nodo_ && tamano_ == o.tamano_ &&
         ns(modificado_) == ns(o.modificado_) && ns(cambiado_) == ns(o.cambiado_);
}

bool IdentidadArchivo::Confiable(const timespec& leido) const {
  // Both gaps must exceed two seconds: a file changed 1.5 s before leido gives 1'500'000'000 and
  // fails, and one dated after leido gives a negative gap and fails too.
  return ns(leido) - ns(modificado_) > kMargenTiempoNs && ns(leido) - ns(cambiado_) > kMargenTiempoNs;
}

timespec IdentidadArchivo::Ahora() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return t;
}
