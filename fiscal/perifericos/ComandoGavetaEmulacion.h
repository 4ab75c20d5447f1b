#pragma once
#include <QByteArray>

// The bytes that make a text printer of an emulation kick its drawer
// port. The built-in emulations: 1 Epson ESC/P and 3 Epson ESC/POS (ESC p,
// pin 2, pulse 50 ms on, 500 ms off), 4 Star Micronics dot matrix (BEL);
// 2, the label printers (EPL), and the free slots have no drawer: empty.
class ComandoGavetaEmulacion {
 public:
  static QByteArray Bytes(int emulacion);
};
