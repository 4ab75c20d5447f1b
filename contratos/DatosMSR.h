#pragma once
#include <QString>

// One successful read of a magnetic-stripe card, as the card reader of the
// identification devices hands it over. A field the card does not carry is
// empty.
struct DatosMSR {
  QString NumeroCuenta;
  QString Track1;
  QString Track2;
  // Left as it came by the program; the reader's own use.
  bool LecturaAceptada = true;
};
