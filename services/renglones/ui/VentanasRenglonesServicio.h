#pragma once

// The windows the lines of a service order are added and changed in: the
// line editor and its supplies window. The order windows' cards install
// them with themselves; a window already installed (another editor, a
// test's) is kept.
class VentanasRenglonesServicio {
 public:
  static void Instalar();
};
