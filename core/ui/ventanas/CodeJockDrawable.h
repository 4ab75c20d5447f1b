#pragma once
#include <QtGlobal>

#include "ventanas/TamanoIcono.h"

class QAbstractButton;

// A picture of the shared icon set on a button, at the size that suits the
// screen's scale.
class CodeJockDrawable {
 public:
  static void AsignarIconoControl(QAbstractButton* control, qint32 numeroIcono, TamanoBaseIcono base);
  // The screen's scale in percent (100 at 96 dpi).
  static int EscalaPantalla(const QAbstractButton* control);
};
