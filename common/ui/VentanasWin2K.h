#pragma once
#include "ZelVuzazirExport.h"

#include <QtGlobal>

class QWidget;

// See-through secondary windows, with the process-wide switch and level of
// EstadoTranslucidez. The main window ("frmMain") and maximised windows are
// never made translucent, and nothing is touched while the switch is off.
class ZEL_VUZAZIR_EXPORT VentanasWin2K {
 public:
  // Opacity of F: opaque with Quitar, else ForzarValor when it is not
  // negative, else the configured level. A ForzarValor above 255 raises
  // ErrorVB 6 ("Desbordamiento").
  static void AplicarAlpha(QWidget* F, bool Quitar = false, qint16 ForzarValor = -1);

  static void Ventanas_Alpha_ON(QWidget* F, bool Quitar = false, qint16 ForzarValor = -1) {
    AplicarAlpha(F, Quitar, ForzarValor);
  }
  // Opaque again (under the same conditions as Ventanas_Alpha_ON).
  static void Ventanas_Alpha_OFF(QWidget* F) { AplicarAlpha(F, true); }
};
