#pragma once
#include <QString>

// Hands a file on disk to the desktop's program for its type. The library
// opens its stored files through one of these, so tests record what would
// have been opened instead of starting a viewer.
class IAbridorArchivos {
 public:
  virtual ~IAbridorArchivos() = default;
  // True when the desktop took the file; returns at once (the viewer runs
  // on its own).
  virtual bool Abrir(const QString& rutaCompleta) = 0;
};
