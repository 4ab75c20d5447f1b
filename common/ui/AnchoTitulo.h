#pragma once
#include <QString>

#include "ZelVuzazirExport.h"

// How wide a window must be for the desktop to show its whole caption: the
// title bar draws in the bold of the application's font, beside its icon and
// buttons, which take about the room of ten wide letters.
class ZEL_VUZAZIR_EXPORT AnchoTitulo {
 public:
  static int Minimo(const QString& titulo);
};
