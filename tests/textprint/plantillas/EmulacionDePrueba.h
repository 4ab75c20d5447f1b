#pragma once
#include "plantillas/SecuenciasEmulacion.h"

// The sequences of the Epson ESC/P emulation that the cases below use, with
// the paper cut of the ESC/POS one.
inline SecuenciasEmulacion EmulacionDePrueba() {
  SecuenciasEmulacion e;
  auto f = [&](int id, QByteArray on, QByteArray off, bool swiche) {
    e.Funciones[id] = {std::move(on), std::move(off), swiche};
  };
  f(0, "\x1B\x40", {}, false);
  f(1, "\x1B\x45", "\x1B\x46", true);
  f(2, "\x1B\x2D\x01", QByteArray("\x1B\x2D\x00", 3), true);
  f(7, "\x1B\x43", {}, false);
  f(10, "\x0A", {}, false);
  f(11, QByteArray("\x1B\x70\x00\x64\x64", 5), {}, false);
  f(14, "\x1B\x61\x01", {}, false);
  f(18, "\x1D\x56\x01", {}, false);
  return e;
}
