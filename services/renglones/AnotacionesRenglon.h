#pragma once
#include <QString>
#include <QtGlobal>

// The notes of a line as the order window shows them: the text of every
// note, newest first, and the caption above them.
struct AnotacionesRenglon {
  QString Texto;
  QString Etiqueta;
  qint32 Cuantas = 0;
};
