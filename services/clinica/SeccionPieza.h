#pragma once
#include <QString>

// One section of a tooth: its path, the state given to it and the colours
// it is drawn in ("#" and six hexadecimal digits, kept as given), and its
// free-text annotation.
struct SeccionPieza {
  QString Trazo;
  QString Estado;
  QString Color;
  QString Borde;
  QString Anotacion;
};
