/*
 * Keeps open files in one array for the whole process, where a caller's number is the index of its
 * slot and an empty pointer marks a free number. The mutex guards the slots alone, not what
 * callers do with a QFile they got from them.
 */
#include "archivos/TablaArchivos.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>

namespace {
struct Tabla {
  QMutex mutex;
  std::array<std::unique_ptr<QFile>, TablaArchivos::kMaximo + 1> archivos;
};

Tabla& tabla() {
  static Tabla t;
  return t;
}

int libreSinBloqueo(const Tabla& t) {
  for (int n = TablaArchivos::kMinimo; n <= TablaArchivos::kMaximo; ++n)
    if (!t.archivos[static_cast<size_t>(n)]) return n;
  return 0;
}

bool enRango(int numero) { return numero >= TablaArchivos::kMinimo && numero <= TablaArchivos::kMaximo; }
}  // namespace

int TablaArchivos::libre() {
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  return libreSinBloqueo(t);
}

int TablaArchivos::registrar(std::unique_ptr<QFile> archivo) {
  if (!archivo) return 0;
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  const int n = libreSinBloqueo(t);
  if (n == 0) return 0;
  t.archivos[static_cast<size_t>(n)] = std::move(archivo);
  return n;
}

QFile* TablaArchivos::archivo(int numero) {
  if (!enRango(numero)) return nullptr;
  Tabla& t = tabla();
  QMutexLocker bloqueo(&t.mutex);
  return t.archivos[static_cast<size_t>(numero)].get();
}

bool TablaArchivos::cerrar(int numero) {
  if (!enRango(numero)) return false;
  std::unique_ptr<QFile> archivo;
  {
    Tabla& t = tabla();
    QMutexLocker bloqueo(&t.mutex);
    // Taking the file out frees the number at once, and the flush and close, which may wait on the
    // disk, then run without holding up other callers.
    archivo = std::move(t.archivos[static_cast<size_t>(numero)]);
  }
  if (!archivo) return false;
  // Flushed by hand because close() ignores a failed flush.
  const bool vaciado = !archivo->isOpen() || archivo->flush();
  archivo->close();
  return vaciado && archivo->error() == QFileDevice::NoError;
}
