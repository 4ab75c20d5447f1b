#pragma once
#include "ZelDBCnxManagerExport.h"

class QWidget;

// A text box or an editable combo box selects its whole text when it gets
// the focus, so typing replaces it.
class ZEL_DBCNXMANAGER_EXPORT SeleccionTexto {
 public:
  static void SeleccionarTexto(QWidget* control);
  // Does it at every focus-in of the control.
  static void SeleccionarAlEntrar(QWidget* control);
};
