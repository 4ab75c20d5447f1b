#include "ui/VentanasWin2K.h"

#include "ventanas/EstadoTranslucidez.h"

#include <QWidget>

void VentanasWin2K::AplicarAlpha(QWidget* F, bool Quitar, qint16 ForzarValor) {
  if (!F) return;
  if (F->isMaximized() || F->objectName() == QLatin1String("frmMain") || !EstadoTranslucidez::habilitado())
    return;

  int nivel = 255;
  if (!Quitar) nivel = ForzarValor < 0 ? EstadoTranslucidez::nivel() : EstadoTranslucidez::comprobarNivel(ForzarValor);

  // Only top-level windows can be see-through; the system refuses it for
  // anything else and the refusal is ignored.
  if (!F->isWindow()) return;
  F->setWindowOpacity(nivel / 255.0);
}
