#pragma once
#include <QString>

// The drawer on a text printer (options 30 and 31): the printer queue
// whose drawer port is kicked, trimmed (empty: the drawer is not on a
// printer), and the printer's emulation.
struct AjustesGaveta {
  QString impresora;
  int emulacion = 1;

  // The running program's options; the defaults without a program.
  static AjustesGaveta Leer();
};
