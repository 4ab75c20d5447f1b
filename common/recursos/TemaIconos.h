#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// The icon theme the program's pictures are named for. The numbered picture
// tables name Breeze's icons, which cover a business program's commands
// (stock, prices, banks, cash); the desktop's own theme stays behind it for
// any name Breeze lacks.
class ZEL_VUZAZIR_EXPORT TemaIconos {
 public:
  static const QString kTema;

  // Makes Breeze the icon theme when it is installed; false (and the theme
  // left as it was) when it is not.
  static bool Instalar();
  static bool Instalado();

  // Whether the current theme (or its fallbacks) has the named icon.
  static bool Resuelve(const QString& nombre);
};
