#pragma once
#include <QByteArray>

// One frame as a scanner hands it over: how it says its lines are laid out
// and the bytes it sent. A picture is one gray or colour frame, or three
// frames of one colour each (red, green and blue, in any order). The
// formats keep the scanner layer's own numbers.
struct CuadroEscaner {
  enum Formato { Gris = 0, RGB = 1, Rojo = 2, Verde = 3, Azul = 4 };

  int formato = Gris;
  bool ultimo = true;
  int bytesPorLinea = 0;
  int pixelesPorLinea = 0;
  // -1 while the scanner does not know it (a hand scanner): the lines are
  // then as many as the bytes that came.
  int lineas = 0;
  // Bits per sample: 1, 8 or 16 (16-bit samples in this machine's order).
  int profundidad = 8;
  QByteArray datos;
};
