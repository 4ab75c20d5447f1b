#pragma once
#include <QString>
#include <QtGlobal>

// A marked section of a chart version as the chart loads it: the piece's
// row with its state's colours, path and whole-piece flag.
struct PiezaOdontograma {
  qint16 idPieza = 0;
  qint16 idSeccion = 0;
  QString idEstado;
  QString Color;  // six hexadecimal digits, as stored
  QString Borde;  // empty for none
  QString Trazo;  // empty for none
  bool PiezaCompleta = false;
  QString Anotaciones;
};
