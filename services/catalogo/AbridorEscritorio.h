#pragma once
#include "catalogo/IAbridorArchivos.h"

// The desktop's opener (xdg-open behind QDesktopServices).
class AbridorEscritorio : public IAbridorArchivos {
 public:
  bool Abrir(const QString& rutaCompleta) override;
};
